#include "platform/host/flac_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <unistd.h>

#include "emulator/flac_header.h"
#include "platform/host/descriptor_write.h"
#include "platform/host/quoting.h"
#include "platform/host/usable_cores.h"

namespace {

// The frames are written once they fill this much, whole spans of them.
const size_t BLOCK_BYTES = 262144;

// A thread for each core, at most eight: the synthesis spread over as many
// cores makes samples about as fast as an encoder takes them.
const unsigned MAX_ENCODERS = 8;

unsigned encoder_threads() { return std::min(usable_cores(), MAX_ENCODERS); }

}  // namespace

FlacFile::FlacFile(const std::string& path, ReadingTitle title, uint32_t rate_hz)
    : path_(path), kept_(std::make_unique<KeptFile>(path)), title_source_(std::move(title)), rate_hz_(rate_hz) {}

void FlacFile::begin() {
    begun_ = true;
    if (!kept_->empty()) fail(errno);
    seekable_ = ::lseek(kept_->fd(), 0, SEEK_CUR) >= 0;
    title_ = title_source_();
    const std::string header = flac_header(title_, {}, rate_hz_);
    if (const int error = write_fully(kept_->fd(), header.data(), header.size())) fail(error);
    written_bytes_ = header.size();
    encoders_ = std::make_unique<FlacEncoders>(encoder_threads(), rate_hz_);
    span_.reserve(FlacEncoders::SPAN_SAMPLES);
    block_.reserve(2 * BLOCK_BYTES);
}

void FlacFile::samples(const int16_t* data, size_t count) {
    if (failed_) return;
    total_samples_ += count;
    while (count > 0) {
        const size_t taken = std::min(count, FlacEncoders::SPAN_SAMPLES - span_.size());
        span_.insert(span_.end(), data, data + taken);
        data += taken;
        count -= taken;
        if (span_.size() < FlacEncoders::SPAN_SAMPLES) break;
        encoders_->add(span_);
        write_frames(false);
    }
}

void FlacFile::write_frames(bool every_span) {
    while (const std::vector<uint8_t>* frames = encoders_->take(every_span || encoders_->full())) {
        block_.insert(block_.end(), frames->begin(), frames->end());
        span_ends_.push_back(block_.size());
        if (block_.size() >= BLOCK_BYTES) write_block();
    }
    if (every_span) write_block();
}

// A write cut short by a full disk or a size limit is cut back to the last
// span that reached the file whole: decoders, flac -t and flac -d among
// them, refuse a file that ends inside a frame.
void FlacFile::write_block() {
    const int fd = kept_->fd();
    const int error = write_fully(fd, block_.data(), block_.size());
    if (error != 0) {
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        size_t whole = 0;
        for (size_t span_end : span_ends_)
            if (end >= 0 && span_end <= static_cast<uint64_t>(end) - written_bytes_) whole = span_end;
        if (end >= 0) (void)::ftruncate(fd, static_cast<off_t>(written_bytes_ + whole));
    }
    written_bytes_ += block_.size();
    block_.clear();
    span_ends_.clear();
    if (error != 0) fail(error);
}

// A file that has failed is named once, by its first failure; its header
// leaves the samples uncounted, and decoders take the frames that reached
// it. An abandoned file was never begun: it is left as it was found.
void FlacFile::finish(uint64_t, Ending ending) {
    if (ending == Ending::abandoned && !begun_) {
        kept_->abandon();
        return;
    }
    if (!begun_) begin();
    if (!failed_) {
        if (!span_.empty()) encoders_->add(span_);
        write_frames(true);
        const std::string header =
            flac_header(title_, {total_samples_, encoders_->min_frame_bytes(), encoders_->max_frame_bytes()}, rate_hz_);
        const ssize_t written = seekable_ ? ::pwrite(kept_->fd(), header.data(), header.size(), 0) : 0;
        if (seekable_ && written != static_cast<ssize_t>(header.size())) fail(written < 0 ? errno : EIO);
    }
    kept_->close();
}

void FlacFile::fail(int error) {
    failed_ = true;
    throw SinkError(quoted_name(path_) + ": " + std::strerror(error != 0 ? error : EIO));
}
