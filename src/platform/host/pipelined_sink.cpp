#include "platform/host/pipelined_sink.h"

#include <utility>

#include "platform/host/signals.h"
#include "platform/host/thread_start.h"

namespace {

const size_t BLOCK_SAMPLES = 16384;

}  // namespace

PipelinedSink::PipelinedSink(std::unique_ptr<HostSink> sink, size_t queued_blocks)
    : sink_(std::move(sink)), queued_blocks_(queued_blocks) {
    queued_.emplace_back();
    queued_.back().reserve(BLOCK_SAMPLES);
    const SignalsHeldBack held;
    start_thread(writer_, [this] { write_blocks(); });
}

// Finished or not, the thread is ended before the sink goes.
PipelinedSink::~PipelinedSink() { stop(); }

// The last block of the queue is filling; the ones before it wait for the
// writer.
void PipelinedSink::samples(const int16_t* data, size_t count) {
    if (!writer_.joinable()) return sink_->samples(data, count);
    std::unique_lock<std::mutex> lock(mutex_);
    name_failure();
    while (count > 0) {
        std::vector<int16_t>& block = queued_.back();
        const size_t taken = std::min(count, BLOCK_SAMPLES - block.size());
        block.insert(block.end(), data, data + taken);
        data += taken;
        count -= taken;
        if (block.size() < BLOCK_SAMPLES) break;
        changed_.wait(lock, [this] { return queued_.size() < queued_blocks_; });
        if (spare_.empty()) {
            queued_.emplace_back();
            queued_.back().reserve(BLOCK_SAMPLES);
        } else {
            queued_.push_back(std::move(spare_.back()));
            spare_.pop_back();
        }
        changed_.notify_all();
    }
}

// Every block reaches the file however the reading ends: a signal's ending
// too leaves the file with all that was rendered.
void PipelinedSink::finish(uint64_t end_ns, Ending ending) {
    stop();
    sink_->finish(end_ns, ending);
    std::lock_guard<std::mutex> lock(mutex_);
    name_failure();
}

void PipelinedSink::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (ended_) return;
        ended_ = true;
    }
    changed_.notify_all();
    if (writer_.joinable()) writer_.join();
}

// After a failure the blocks are let go unwritten: the sink has been named.
void PipelinedSink::write_blocks() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return queued_.size() > 1 || ended_; });
        if (queued_.size() == 1 && (!ended_ || queued_.front().empty())) {
            if (ended_) return;
            continue;
        }
        std::vector<int16_t> block = std::move(queued_.front());
        queued_.pop_front();
        const bool write = failure_.empty();
        lock.unlock();
        std::string failure;
        try {
            if (write) sink_->samples(block.data(), block.size());
        } catch (const HostError& error) {
            failure = error.what();
        }
        block.clear();
        lock.lock();
        if (!failure.empty()) failure_ = failure;
        spare_.push_back(std::move(block));
        if (queued_.empty()) queued_.emplace_back();
        changed_.notify_all();
    }
}

void PipelinedSink::name_failure() {
    if (failure_.empty() || failure_named_) return;
    failure_named_ = true;
    throw SinkError(failure_);
}
