#include "platform/host/sound_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sndfile.h>

#include "platform/host/emulated_card.h"

namespace {

const size_t BLOCK_SAMPLES = 32768;

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// libsndfile reports a failed system call as its own text around the
// system's; the system's alone reads better after the file name.
std::string reason(SNDFILE* file) { return errno != 0 ? std::strerror(errno) : sf_strerror(file); }

}  // namespace

SoundFile::SoundFile(const std::string& path) : path_(path) {
    SF_INFO info{};
    info.samplerate = static_cast<int>(EmulatedCard::SAMPLE_RATE_HZ);
    info.channels = 1;
    info.format = (ends_with(path, ".flac") ? SF_FORMAT_FLAC : SF_FORMAT_WAV) | SF_FORMAT_PCM_16;
    errno = 0;
    file_ = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file_ == nullptr) fail(reason(nullptr));
    block_.reserve(BLOCK_SAMPLES);
}

SoundFile::~SoundFile() {
    if (file_ != nullptr) sf_close(file_);
}

void SoundFile::samples(const int16_t* data, size_t count) {
    while (count > 0) {
        const size_t taken = std::min(count, BLOCK_SAMPLES - block_.size());
        block_.insert(block_.end(), data, data + taken);
        data += taken;
        count -= taken;
        if (block_.size() == BLOCK_SAMPLES) write_block();
    }
}

void SoundFile::finish(uint64_t, Ending) {
    if (file_ == nullptr) return;
    write_block();
    SNDFILE* file = file_;
    file_ = nullptr;
    errno = 0;
    if (sf_close(file) != 0) fail(reason(nullptr));
}

void SoundFile::write_block() {
    const sf_count_t count = static_cast<sf_count_t>(block_.size());
    errno = 0;
    if (sf_write_short(file_, block_.data(), count) != count) fail(reason(file_));
    block_.clear();
}

void SoundFile::fail(const std::string& reason) const { throw SinkError(path_ + ": " + reason); }
