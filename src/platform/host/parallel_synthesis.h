// A reading's synthesis spread over cores, for when nothing plays live.
//
// The reading's thread renders nothing: it passes the writes and the ends
// of the waits on, in batches, to a thread that cuts them into segments
// (emulator/synthesis_segments.h), and worker threads render the segments
// side by side.
//
// The segments are handed on in order, from the reading's thread, in the
// blocks a single thread would hand on (a full block, or what is rendered
// up to a wait). Before a segment is handed on, the state it started from
// is compared with the state that its predecessor really ended in; on any
// difference it is rendered again from the real one. So the samples are
// the single thread's, whatever the start of a segment was taken to be.
//
// Bounded: a fixed number of batches and of segments in flight (the
// reading waits when they are all busy), a segment cut at the first wait
// after its longest length when no quiet one comes, and the output rows
// shared by the cores.
#ifndef FM_LUKIJA_PARALLEL_SYNTHESIS_H
#define FM_LUKIJA_PARALLEL_SYNTHESIS_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "emulator/clear_fade.h"
#include "emulator/synthesis_segments.h"
#include "emulator/synthesizer.h"
#include "emulator/ym3812_core.h"
#include "platform/host/sink.h"

class ParallelSynthesis {
public:
    // The samples in order, in the blocks a single thread hands on; the
    // receiver may change them, and keep them while it holds held.
    using HandOn = std::function<void(int16_t* samples, size_t count, const HeldSamples& held)>;

    // Each segment wakes a worker and the reading's thread: from one second
    // on, those wakes were half the recording thread's time.
    struct Settings {
        unsigned workers = 1;
        uint64_t shortest_samples = 2 * SAMPLE_RATE_HZ;  // of a segment, before a quiet wait may end it
        uint64_t longest_samples = 5 * SAMPLE_RATE_HZ;   // after which the next wait ends it, quiet or not
        // For the tests: changes the state each segment is taken to start
        // from, so that it must be rendered again.
        void (*mispredict)(Ym3812State&) = nullptr;
    };

    struct Counts {
        uint64_t segments = 0;
        uint64_t rendered_again = 0;  // their start differed from their predecessor's end
    };

    ParallelSynthesis(const Settings& settings, HandOn hand_on);
    ~ParallelSynthesis();
    // False when its threads could not start, not even one worker: then it
    // renders nothing.
    bool running() const { return recorder_.joinable(); }
    ParallelSynthesis(const ParallelSynthesis&) = delete;
    ParallelSynthesis& operator=(const ParallelSynthesis&) = delete;

    // A write to the chip, taking effect at the sample.
    void write(uint64_t sample, uint8_t reg, uint8_t value);

    // A wait has ended at the sample: what is rendered up to it is handed
    // on, once what comes before it has been.
    void wait_ended(uint64_t sample);

    // The reading ends at the sample: everything up to it is rendered and
    // handed on before this returns.
    void finish(uint64_t sample);

    Counts counts() const { return counts_; }

private:
    // A write to the chip, or with wait set the end of a wait.
    struct Event {
        uint64_t sample;
        uint8_t reg;
        uint8_t value;
        bool wait;
    };
    struct Batch {
        std::vector<Event> events;
        bool last = false;  // the reading ends at its last event
    };
    enum class Progress { recording, queued, rendering, rendered };
    struct Segment {
        SegmentStart start;
        uint64_t end = 0;
        std::vector<SegmentWrite> writes;
        std::vector<uint64_t> waits_ended;
        std::shared_ptr<std::vector<int16_t>> samples;  // shared with the receivers that hold them
        Ym3812State settled;                            // the start state, once settled
        Ym3812State end_state;
        Progress progress = Progress::recording;
        bool checked = false;
        uint64_t handed_on = 0;  // up to this sample
        size_t next_wait = 0;
    };

    void stop();
    void add(const Event& event);
    void pass_on(bool last);
    // Hands on the segments rendered, in order, for as long as held()
    // (called with the lock held) says the reading's thread must wait.
    template <typename Held>
    void hand_on_while(Held held);
    void hand_on_segment(Segment& segment);

    void record();
    void record_wait(uint64_t sample);
    void queue(std::unique_ptr<Segment> segment);

    void work(Ym3812Core& core);
    static void render(Segment& segment, Ym3812Core& core);

    const Settings settings_;
    const HandOn hand_on_;
    std::shared_ptr<Ym3812OutputRows> rows_;

    // The reading's thread's
    Batch batch_;
    size_t batch_events_;  // that fill batch_
    bool finished_ = false;
    Ym3812Core checking_;   // renders again what started wrong
    Ym3812State last_end_;  // of the last segment handed on
    ClearFade clear_fade_;  // as the synthesizer's, on the samples handed on
    Counts counts_;
    uint64_t rendered_seen_ = 0;

    // The recording thread's
    SegmentCutter cutter_;
    std::unique_ptr<Segment> recording_;

    std::mutex mutex_;
    // For the reading's thread: a batch taken, a segment rendered, all queued.
    std::condition_variable changed_;
    // For the recording thread alone, which a segment rendered woke in vain:
    // a batch passed on, a segment handed on.
    std::condition_variable recorder_woken_;
    std::condition_variable queued_;  // a segment to render
    std::deque<Batch> batches_;
    std::deque<std::unique_ptr<Segment>> in_flight_;
    // Segments' samples to use again once no receiver holds them.
    std::vector<std::shared_ptr<std::vector<int16_t>>> spare_samples_;
    std::atomic<uint64_t> rendered_count_{0};  // segments rendered by the workers
    bool all_queued_ = false;
    bool stopping_ = false;
    std::thread recorder_;
    std::vector<std::thread> workers_;
};

// How many workers a file's synthesis takes: the processors this program
// may run on, but one for the reading's thread, at most 5.
unsigned synthesis_workers();

#endif
