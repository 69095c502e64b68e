#include "platform/host/sound_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include "platform/ym3812.h"

namespace {

const size_t BLOCK_BYTES = 262144;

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
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) fail(std::strerror(errno));
    file_ = sf_open_fd(fd, SFM_WRITE, &info, SF_TRUE);
    if (file_ == nullptr) fail(reason(nullptr));
    // The first block fills the file up to a block's boundary after the
    // header, so that every later write starts on one.
    const off_t header_bytes = ::lseek(fd, 0, SEEK_CUR);
    block_.reserve(BLOCK_BYTES / sizeof(int16_t));
    block_samples_ = (BLOCK_BYTES - (header_bytes > 0 ? header_bytes % BLOCK_BYTES : 0)) / sizeof(int16_t);
}

// Still open only when the session never finished the sink, as in a test;
// the program finishes every sink.
SoundFile::~SoundFile() {
    if (file_ != nullptr) sf_close(file_);
}

void SoundFile::samples(const int16_t* data, size_t count) {
    if (failed_) return;
    while (count > 0) {
        const size_t taken = std::min(count, block_samples_ - block_.size());
        block_.insert(block_.end(), data, data + taken);
        data += taken;
        count -= taken;
        if (block_.size() == block_samples_ && !write_block()) fail(reason(file_));
    }
}

// The header is completed as the file closes, after a failure too:
// libsndfile knows how much of the sound reached the file. A file that has
// failed is named once, by its first failure.
void SoundFile::finish(uint64_t, Ending) {
    if (file_ == nullptr) return;
    const bool written = failed_ || write_block();
    const std::string failure = written ? std::string() : reason(file_);
    SNDFILE* file = std::exchange(file_, nullptr);
    errno = 0;
    const bool closed = sf_close(file) == 0;
    if (!written) fail(failure);
    if (!closed && !failed_) fail(reason(nullptr));
}

bool SoundFile::write_block() {
    const sf_count_t count = static_cast<sf_count_t>(block_.size());
    errno = 0;
    const bool written = sf_write_short(file_, block_.data(), count) == count;
    block_.clear();
    block_samples_ = BLOCK_BYTES / sizeof(int16_t);
    return written;
}

void SoundFile::fail(const std::string& reason) {
    failed_ = true;
    throw SinkError(path_ + ": " + reason);
}
