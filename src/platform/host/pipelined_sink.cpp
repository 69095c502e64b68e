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
    name_failure_met();
    if (holding_.held) queue_held();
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

// Samples held are written from where they were made: a copy of every
// sample into a block was a fifth of the reading thread's time on 8
// threads. The pieces of one memory that follow each other are one block.
// Only a queue of several blocks, a WAV's, holds them: an encoder is what
// a reading waits for, and the samples it would hold as well as its own
// frames took the memory of a long reading to FLAC past 16 MiB.
void PipelinedSink::samples_held(int16_t* data, size_t count, const SampleGain& gain, const HeldSamples& held) {
    if (!writer_.joinable() || queued_blocks_ <= QUEUED_BLOCKS) return samples_before_gain(data, count, gain);
    name_failure_met();
    if (!filling_.samples.empty()) queue_filled();
    if (holding_.held == held && holding_.held_data + holding_.held_count == data && holding_.gain.same_as(gain)) {
        holding_.held_count += count;
        return;
    }
    if (holding_.held) queue_held();
    holding_.gain = gain;
    holding_.held = held;
    holding_.held_data = data;
    holding_.held_count = count;
}

void PipelinedSink::name_failure_met() {
    if (!failed_.load(std::memory_order_acquire)) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    name_failure();
}

void PipelinedSink::queue(Block block) {
    bool wake = false;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return queued_.size() + 1 < queued_blocks_; });
        queued_.push_back(std::move(block));
        wake = queued_.size() >= wake_at_;
    }
    if (wake) changed_.notify_all();
}

void PipelinedSink::queue_filled() {
    Block filled;
    filled.samples = std::move(filling_.samples);
    filled.gain = filling_.gain;
    queue(std::move(filled));
    filling_.samples = {};
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!spare_.empty()) {
            filling_.samples = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    filling_.samples.reserve(BLOCK_SAMPLES);
}

void PipelinedSink::queue_held() {
    queue(std::move(holding_));
    holding_ = Block();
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
        if (holding_.held) queued_.push_back(std::move(holding_));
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
            int16_t* samples = block.held ? block.held_data : block.samples.data();
            const size_t count = block.held ? block.held_count : block.samples.size();
            if (write) {
                block.gain.apply(samples, count);
                sink_->samples(samples, count);
            }
        } catch (const HostError& error) {
            failure = error.what();
        }
        block.held.reset();
        block.samples.clear();
        lock.lock();
        if (!failure.empty()) {
            failure_ = failure;
            failed_.store(true, std::memory_order_release);
        }
        if (!block.held) spare_.push_back(std::move(block.samples));
        changed_.notify_all();
    }
}

void PipelinedSink::name_failure() {
    if (failure_.empty() || failure_named_) return;
    failure_named_ = true;
    throw SinkError(failure_);
}
