// A sound file written on a thread of its own, so that the encoder runs
// beside the synthesis instead of after it: the chip's output reaches the
// file in order through a short queue of blocks, which holds the synthesis
// back when the encoder falls behind, so that memory stays flat. A failure
// of the file is named at the next block, or when the reading ends.
//
// For a sink that takes samples alone and writes to a file, which never
// blocks for long: a pipe's reader could hold the thread without end.
#ifndef FM_LUKIJA_PIPELINED_SINK_H
#define FM_LUKIJA_PIPELINED_SINK_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/sink.h"

class PipelinedSink : public HostSink {
public:
    // Blocks of 1.3 s at the chip's rate, at most this many queued: the
    // encoders take a tenth of a second or more for a block, the thread
    // handing them over a few microseconds, and it wakes the writer once a
    // block (at a third of a second, those wakes were a sixth of the reading
    // thread's time with 8 threads).
    static constexpr size_t QUEUED_BLOCKS = 2;
    // A WAV's writes into the page cache stall at times while the kernel
    // writes back what is dirty: eight seconds of sound queued keep the
    // synthesis going through them.
    static constexpr size_t WAV_QUEUED_BLOCKS = 6;

    explicit PipelinedSink(std::unique_ptr<HostSink> sink, size_t queued_blocks = QUEUED_BLOCKS);
    ~PipelinedSink() override;
    PipelinedSink(const PipelinedSink&) = delete;
    PipelinedSink& operator=(const PipelinedSink&) = delete;

    bool takes_audio() const override { return true; }
    void begin() override { sink_->begin(); }
    void samples(const int16_t* data, size_t count) override { samples_before_gain(data, count, SampleGain()); }
    bool takes_gain() const override { return true; }
    void samples_before_gain(const int16_t* data, size_t count, const SampleGain& gain) override;
    void samples_held(int16_t* data, size_t count, const SampleGain& gain, const HeldSamples& held) override;
    void finish(uint64_t end_ns, Ending ending) override;

private:
    // Samples of its own, or with held those that held keeps.
    struct Block {
        std::vector<int16_t> samples;
        SampleGain gain;  // yet to be applied to them
        HeldSamples held;
        int16_t* held_data = nullptr;
        size_t held_count = 0;
    };

    // Throws a failure the writer has met, once.
    void name_failure_met();
    // The block to the queue, once there is room.
    void queue(Block block);
    void queue_filled();
    void queue_held();
    void write_blocks();
    void stop();
    // Throws the sink's failure, once.
    void name_failure();

    std::unique_ptr<HostSink> sink_;
    Block filling_;  // the reading thread's own, until it is queued
    Block holding_;  // held samples, one piece after another, until queued
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Block> queued_;
    std::vector<std::vector<int16_t>> spare_;  // written blocks, for reuse
    const size_t queued_blocks_;
    // The writer is woken once this many blocks wait, when the queue holds
    // several: a wake for every block of a WAV into /dev/null was a fifth
    // of the reading thread's time on 8 threads.
    const size_t wake_at_;
    bool ended_ = false;
    std::atomic<bool> failed_{false};  // failure_ is set
    std::string failure_;              // the sink's error, once it has failed
    bool failure_named_ = false;
    std::thread writer_;
};

#endif
