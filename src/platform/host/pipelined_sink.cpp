#include "platform/host/pipelined_sink.h"

#include <algorithm>
#include <utility>

#include "platform/host/signals.h"
#include "platform/host/thread_start.h"

namespace {

const size_t BLOCK_SAMPLES = 65536;

}  // namespace

PipelinedSink::PipelinedSink(std::unique_ptr<HostSink> sink, size_t queued_blocks)
    : sink_(std::move(sink)), queued_blocks_(queued_blocks), wake_at_(std::max<size_t>(1, (queued_blocks - 1) / 2)) {
    filling_.samples.reserve(BLOCK_SAMPLES);
    const SignalsHeldBack held;
    start_thread(writer_, [this] { write_blocks(); });
}

// Finished or not, the thread is ended before the sink goes.
PipelinedSink::~PipelinedSink() { stop(); }

// The block filling is this thread's own: the lock is taken once a block,
// and a block holds samples of one gain.
void PipelinedSink::samples_before_gain(const int16_t* data, size_t count, const SampleGain& gain) {
    if (!writer_.joinable()) {
        std::vector<int16_t> gained(data, data + count);
        gain.apply(gained.data(), count);
        return sink_->samples(gained.data(), count);
    }
    if (failed_.load(std::memory_order_acquire)) {
        const std::lock_guard<std::mutex> lock(mutex_);
        name_failure();
    }
    if (!filling_.gain.same_as(gain)) {
        if (!filling_.samples.empty()) queue_filled();
        filling_.gain = gain;
    }
    while (count > 0) {
        const size_t taken = std::min(count, BLOCK_SAMPLES - filling_.samples.size());
        filling_.samples.insert(filling_.samples.end(), data, data + taken);
        data += taken;
        count -= taken;
        if (filling_.samples.size() == BLOCK_SAMPLES) queue_filled();
    }
}

void PipelinedSink::queue_filled() {
    bool wake = false;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return queued_.size() + 1 < queued_blocks_; });
        queued_.push_back({std::move(filling_.samples), filling_.gain});
        filling_.samples = {};
        if (!spare_.empty()) {
            filling_.samples = std::move(spare_.back());
            spare_.pop_back();
        }
        wake = queued_.size() >= wake_at_;
    }
    if (wake) changed_.notify_all();
    filling_.samples.reserve(BLOCK_SAMPLES);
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
        if (!filling_.samples.empty()) queued_.push_back(std::move(filling_));
    }
    changed_.notify_all();
    if (writer_.joinable()) writer_.join();
}

// After a failure the blocks are let go unwritten: the sink has been named.
void PipelinedSink::write_blocks() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !queued_.empty() || ended_; });
        if (queued_.empty()) return;
        Block block = std::move(queued_.front());
        queued_.pop_front();
        const bool write = failure_.empty();
        lock.unlock();
        std::string failure;
        try {
            if (write) {
                block.gain.apply(block.samples.data(), block.samples.size());
                sink_->samples(block.samples.data(), block.samples.size());
            }
        } catch (const HostError& error) {
            failure = error.what();
        }
        block.samples.clear();
        lock.lock();
        if (!failure.empty()) {
            failure_ = failure;
            failed_.store(true, std::memory_order_release);
        }
        spare_.push_back(std::move(block.samples));
        changed_.notify_all();
    }
}

void PipelinedSink::name_failure() {
    if (failure_.empty() || failure_named_) return;
    failure_named_ = true;
    throw SinkError(failure_);
}
