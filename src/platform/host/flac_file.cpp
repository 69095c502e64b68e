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

const size_t BLOCK_BYTES = 262144;

// A thread for each core, at most eight: the synthesis spread over as many
// cores makes samples about as fast as an encoder takes them.
const unsigned MAX_ENCODERS = 8;

unsigned encoder_threads() { return std::min(usable_cores(), MAX_ENCODERS); }

}  // namespace

FlacFile::FlacFile(const std::string& path, ReadingTitle title)
    : path_(path), kept_(std::make_unique<KeptFile>(path)), title_source_(std::move(title)) {}

void FlacFile::begin() {
    begun_ = true;
    if (!kept_->empty()) fail(errno);
    seekable_ = ::lseek(kept_->fd(), 0, SEEK_CUR) >= 0;
    title_ = title_source_();
    const std::string header = flac_header(title_, {});
    if (const int error = write_fully(kept_->fd(), header.data(), header.size())) fail(error);
    encoders_ = std::make_unique<FlacEncoders>(encoder_threads());
    span_.reserve(FlacEncoders::SPAN_SAMPLES);
    block_.reserve(BLOCK_BYTES);
    block_bytes_ = BLOCK_BYTES - header.size() % BLOCK_BYTES;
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
        const char* bytes = reinterpret_cast<const char*>(frames->data());
        size_t count = frames->size();
        while (count > 0) {
            const size_t taken = std::min(count, block_bytes_ - block_.size());
            block_.insert(block_.end(), bytes, bytes + taken);
            bytes += taken;
            count -= taken;
            if (block_.size() == block_bytes_) write_block();
        }
    }
    if (every_span) write_block();
}

void FlacFile::write_block() {
    const int error = write_fully(kept_->fd(), block_.data(), block_.size());
    block_.clear();
    block_bytes_ = BLOCK_BYTES;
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
            flac_header(title_, {total_samples_, encoders_->min_frame_bytes(), encoders_->max_frame_bytes()});
        const ssize_t written = seekable_ ? ::pwrite(kept_->fd(), header.data(), header.size(), 0) : 0;
        if (seekable_ && written != static_cast<ssize_t>(header.size())) fail(written < 0 ? errno : EIO);
    }
    kept_->close();
}

void FlacFile::fail(int error) {
    failed_ = true;
    throw SinkError(quoted_name(path_) + ": " + std::strerror(error != 0 ? error : EIO));
}
