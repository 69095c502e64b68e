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

// libsndfile reports a failed system call as its own text around the
// system's; the system's alone reads better after the file name.
std::string reason(SNDFILE* file) { return errno != 0 ? std::strerror(errno) : sf_strerror(file); }

SF_INFO info_for(const SoundFormat& format) {
    SF_INFO info{};
    info.samplerate = static_cast<int>(format.rate_hz);
    info.channels = 1;
    info.format = format.sndfile_format;
    return info;
}

}  // namespace

// The file is opened here, as libsndfile would open it, so that its header's
// length can be read off the descriptor.
SoundFile::SoundFile(const std::string& path, const SoundFormat& format) : path_(path) {
    SF_INFO info = info_for(format);
    errno = 0;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) fail(std::strerror(errno));
    file_ = sf_open_fd(fd, SFM_WRITE, &info, SF_TRUE);
    opened(format, fd);
}

SoundFile::SoundFile(int fd, const std::string& name, const SoundFormat& format) : path_(name) {
    SF_INFO info = info_for(format);
    errno = 0;
    file_ = sf_open_fd(fd, SFM_WRITE, &info, SF_FALSE);
    opened(format, fd);
}

// The first block fills the file up to a block's boundary after the
// header, so that every later write starts on one.
void SoundFile::opened(const SoundFormat& format, int fd) {
    if (file_ == nullptr) fail(reason(nullptr));
    if (format.rate_hz != SAMPLE_RATE_HZ) {
        resampler_ = std::make_unique<Resampler>(SAMPLE_RATE_HZ, format.rate_hz);
        return;
    }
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
    if (resampler_) {
        errno = 0;
        if (!write_floats(resampler_->resample(data, count))) fail(reason(file_));
        return;
    }
    while (count > 0) {
        const size_t taken = std::min(count, block_samples_ - block_.size());
        block_.insert(block_.end(), data, data + taken);
        data += taken;
        count -= taken;
        if (block_.size() == block_samples_ && !write_block()) fail(reason(file_));
    }
}

bool SoundFile::write_block() {
    const sf_count_t count = static_cast<sf_count_t>(block_.size());
    errno = 0;
    const bool written = sf_write_short(file_, block_.data(), count) == count;
    block_.clear();
    block_samples_ = BLOCK_BYTES / sizeof(int16_t);
    return written;
}

bool SoundFile::write_floats(const std::vector<float>& data) {
    const sf_count_t count = static_cast<sf_count_t>(data.size());
    return sf_write_float(file_, data.data(), count) == count;
}

// The header is completed as the file closes, after a failure too:
// libsndfile knows how much of the sound reached the file. A file that has
// failed is named once, by its first failure.
void SoundFile::finish(uint64_t, Ending) {
    if (file_ == nullptr) return;
    errno = 0;
    const bool drained = failed_ || (resampler_ ? write_floats(resampler_->drain()) : write_block());
    const std::string drain_failure = drained ? "" : reason(file_);
    SNDFILE* file = std::exchange(file_, nullptr);
    errno = 0;
    const bool closed = sf_close(file) == 0;
    if (!drained) fail(drain_failure);
    if (!closed && !failed_) fail(reason(nullptr));
}

void SoundFile::fail(const std::string& reason) {
    failed_ = true;
    throw SinkError(path_ + ": " + reason);
}
