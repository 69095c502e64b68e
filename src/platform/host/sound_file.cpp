#include "platform/host/sound_file.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <sndfile.h>

#include "platform/ym3812.h"

namespace {

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// libsndfile reports a failed system call as its own text around the
// system's; the system's alone reads better after the file name.
std::string reason(SNDFILE* file) { return errno != 0 ? std::strerror(errno) : sf_strerror(file); }

}  // namespace

SoundFile::SoundFile(const std::string& path) : path_(path) {
    SF_INFO info{};
    info.samplerate = static_cast<int>(SAMPLE_RATE_HZ);
    info.channels = 1;
    info.format = (ends_with(path, ".flac") ? SF_FORMAT_FLAC : SF_FORMAT_WAV) | SF_FORMAT_PCM_16;
    errno = 0;
    file_ = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file_ == nullptr) fail(reason(nullptr));
}

// Still open only when the session never finished the sink, as in a test;
// the program finishes every sink.
SoundFile::~SoundFile() {
    if (file_ != nullptr) sf_close(file_);
}

void SoundFile::samples(const int16_t* data, size_t count) {
    if (failed_) return;
    errno = 0;
    if (sf_write_short(file_, data, static_cast<sf_count_t>(count)) != static_cast<sf_count_t>(count))
        fail(reason(file_));
}

// The header is completed as the file closes, after a failure too:
// libsndfile knows how much of the sound reached the file. A file that has
// failed is named once, by its first failure.
void SoundFile::finish(uint64_t, Ending) {
    SNDFILE* file = std::exchange(file_, nullptr);
    if (file == nullptr) return;
    errno = 0;
    if (sf_close(file) != 0 && !failed_) fail(reason(nullptr));
}

void SoundFile::fail(const std::string& reason) {
    failed_ = true;
    throw SinkError(path_ + ": " + reason);
}
