#include "platform/host/wav_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "emulator/wav_header.h"
#include "platform/host/descriptor_write.h"
#include "platform/host/quoting.h"

namespace {

const size_t BLOCK_BYTES = 262144;

}  // namespace

WavFile::WavFile(const std::string& path, ReadingTitle title, uint32_t rate_hz)
    : name_(quoted_name(path)),
      kept_(std::make_unique<KeptFile>(path)),
      fd_(kept_->fd()),
      title_source_(std::move(title)),
      rate_hz_(rate_hz) {}

WavFile::WavFile(int fd, const std::string& name, ReadingTitle title, uint32_t rate_hz)
    : name_(name), fd_(fd), title_source_(std::move(title)), rate_hz_(rate_hz) {}

// The first block fills the file up to a block's boundary after the header,
// so that every later write starts on one.
void WavFile::begin() {
    begun_ = true;
    if (kept_ && !kept_->empty()) fail(errno);
    // Where every write appends, as on a descriptor opened for appending,
    // the header cannot be written over.
    const int flags = ::fcntl(fd_, F_GETFL);
    start_ = ::lseek(fd_, 0, SEEK_CUR);
    seekable_ = flags >= 0 && !(flags & O_APPEND) && start_ >= 0;
    title_ = title_source_();
    const std::string header = wav_header(title_, seekable_ ? 0 : WAV_UNKNOWN_LENGTH, rate_hz_);
    header_bytes_ = header.size();
    if (const int error = write_fully(fd_, header.data(), header.size())) fail(error);
    const size_t header_end = seekable_ ? static_cast<size_t>(start_) + header_bytes_ : header_bytes_;
    block_.reserve(BLOCK_BYTES / sizeof(int16_t));
    block_samples_ = (BLOCK_BYTES - header_end % BLOCK_BYTES) / sizeof(int16_t);
}

void WavFile::samples(const int16_t* data, size_t count) {
    if (failed_) return;
    while (count > 0) {
        const size_t taken = std::min(count, block_samples_ - block_.size());
        block_.insert(block_.end(), data, data + taken);
        data += taken;
        count -= taken;
        if (block_.size() == block_samples_ && !write_block()) fail(errno);
    }
}

// A write cut short by a full disk or a size limit leaves in the file what
// reached it, which the header then counts, in whole samples.
bool WavFile::write_block() {
    // A little-endian machine holds the samples as the file does.
    if (__BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__)
        for (int16_t& sample : block_) sample = static_cast<int16_t>(__builtin_bswap16(static_cast<uint16_t>(sample)));
    const int error = write_fully(fd_, reinterpret_cast<const char*>(block_.data()), block_.size() * sizeof(int16_t));
    block_.clear();
    block_samples_ = BLOCK_BYTES / sizeof(int16_t);
    if (!seekable_) {
        errno = error;
        return error == 0;
    }
    const off_t end = ::lseek(fd_, 0, SEEK_CUR);
    data_bytes_ = end >= 0 ? (static_cast<uint64_t>(end - start_) - header_bytes_) & ~uint64_t{1} : data_bytes_;
    const bool updated = update_header();
    if (error != 0) errno = error;
    return error == 0 && updated;
}

bool WavFile::update_header() {
    const std::string header = wav_header(title_, data_bytes_, rate_hz_);
    const ssize_t written = ::pwrite(fd_, header.data(), header.size(), start_);
    if (written >= 0 && static_cast<size_t>(written) != header.size()) errno = EIO;
    return written >= 0 && static_cast<size_t>(written) == header.size();
}

// A file that has failed is named once, by its first failure, and its
// header still counts what reached it. An abandoned file was never begun:
// it is left as it was found.
void WavFile::finish(uint64_t, Ending ending) {
    if (ending == Ending::abandoned && !begun_) {
        if (kept_) kept_->abandon();
        return;
    }
    if (!begun_) begin();
    if (!failed_ && !write_block()) fail(errno);
    if (kept_) kept_->close();
}

void WavFile::fail(int error) {
    failed_ = true;
    throw SinkError(name_ + ": " + std::strerror(error != 0 ? error : EIO));
}
