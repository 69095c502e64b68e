#include "platform/host/parallel_synthesis.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/host/signals.h"
#include "platform/host/sink.h"
#include "platform/host/thread_start.h"
#include "platform/host/usable_cores.h"

namespace {

// Segments rendering, rendered or waiting: one for each worker, and two
// more, so that a worker finds the next one queued while the first is
// handed on.
const size_t IN_FLIGHT_BEYOND_WORKERS = 2;
// Beyond five the reading's own thread is the limit: on 15 cores the bench's
// prose took the same time on 6 threads as on 9, and more CPU.
const unsigned MOST_WORKERS = 5;
// A segment's samples are kept for the next one unless it was long: six
// seconds at most, so that what is kept stays what the segments need; and
// as many as are in flight and queued for a file.
const size_t SPARE_SAMPLES_KEPT = 2 * SAMPLE_RATE_HZ;
const size_t SPARES_KEPT = 16;

// Events of the reading passed on at a time: at first some five seconds
// of it, since nothing is rendered until a batch is full (eight times as
// many from the start starve a slow encoder: Ogg Vorbis of the book took
// 10 % longer), then twice as many each batch up to some forty seconds, so
// that the recording thread is woken less often (a wake for each five
// seconds was a sixth of the reading thread's time on 8 threads). At most
// four batches wait for the recording thread.
const size_t FIRST_BATCH_EVENTS = 1024;
const size_t MOST_BATCH_EVENTS = 8 * FIRST_BATCH_EVENTS;
const size_t BATCHES_WAITING = 4;

}  // namespace

ParallelSynthesis::ParallelSynthesis(const Settings& settings, HandOn hand_on)
    : settings_(settings),
      hand_on_(std::move(hand_on)),
      rows_(std::make_shared<Ym3812OutputRows>()),
      batch_events_(FIRST_BATCH_EVENTS),
      checking_(rows_),
      cutter_(rows_, settings.shortest_samples, settings.longest_samples),
      recording_(std::make_unique<Segment>()) {
    batch_.events.reserve(batch_events_);
    recording_->start = cutter_.first();
    // Made here, so that the workers allocate nothing: the allocator would
    // keep memory for each of them.
    // The workers that start, then the recorder, which counts them.
    const SignalsHeldBack held;
    for (unsigned i = 0; i < settings_.workers; ++i) {
        std::thread worker;
        if (!start_thread(worker, [this, core = std::make_shared<Ym3812Core>(rows_)] { work(*core); })) break;
        workers_.push_back(std::move(worker));
    }
    if (!workers_.empty() && !start_thread(recorder_, [this] { record(); })) stop();
}

// Whatever is in flight is let go: the reading has ended without it.
ParallelSynthesis::~ParallelSynthesis() { stop(); }

// The threads are ended once the reading is rendered: the program may end
// without destroying what renders it.
void ParallelSynthesis::stop() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    recorder_woken_.notify_all();
    queued_.notify_all();
    if (recorder_.joinable()) recorder_.join();
    for (std::thread& worker : workers_)
        if (worker.joinable()) worker.join();
}

void ParallelSynthesis::write(uint64_t sample, uint8_t reg, uint8_t value) {
    clear_fade_.write(sample, reg, value);
    add({sample, reg, value, false});
}

// What is rendered by the end of a wait is handed on; the lock that the
// workers take is taken only when one has rendered a segment since.
void ParallelSynthesis::wait_ended(uint64_t sample) {
    add({sample, 0, 0, true});
    const uint64_t rendered = rendered_count_.load(std::memory_order_acquire);
    if (rendered == rendered_seen_) return;
    rendered_seen_ = rendered;
    hand_on_while([] { return false; });
}

void ParallelSynthesis::finish(uint64_t sample) {
    if (finished_) return;
    batch_.events.push_back({sample, 0, 0, true});
    pass_on(true);
    finished_ = true;
    // Every segment is handed on though a receiver fails on one: the other
    // sinks' files hold the whole reading. The first failure is named.
    std::exception_ptr failure;
    for (;;) {
        try {
            hand_on_while([this] { return !all_queued_ || !in_flight_.empty(); });
            break;
        } catch (const HostError&) {
            if (!failure) failure = std::current_exception();
        }
    }
    stop();
    if (failure) std::rethrow_exception(failure);
}

void ParallelSynthesis::add(const Event& event) {
    batch_.events.push_back(event);
    if (batch_.events.size() >= batch_events_) pass_on(false);
}

void ParallelSynthesis::pass_on(bool last) {
    hand_on_while([this] { return batches_.size() >= BATCHES_WAITING; });
    batch_.last = last;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        batches_.push_back(std::move(batch_));
    }
    recorder_woken_.notify_all();
    batch_ = {};
    batch_events_ = std::min(2 * batch_events_, MOST_BATCH_EVENTS);
    batch_.events.reserve(batch_events_);
}

template <typename Held>
void ParallelSynthesis::hand_on_while(Held held) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (!in_flight_.empty() && in_flight_.front()->progress == Progress::rendered) {
            Segment* front = in_flight_.front().get();
            lock.unlock();
            hand_on_segment(*front);
            lock.lock();
            if (front->samples->capacity() <= SPARE_SAMPLES_KEPT && spare_samples_.size() < SPARES_KEPT)
                spare_samples_.push_back(std::move(front->samples));
            // Only a recording that waits for room is woken: a wake for every
            // segment cost the reading's thread more than its waits.
            const bool full = in_flight_.size() >= workers_.size() + IN_FLIGHT_BEYOND_WORKERS;
            in_flight_.pop_front();
            if (full) recorder_woken_.notify_all();
            continue;
        }
        if (!held()) return;
        changed_.wait(lock);
    }
}

// A receiver that throws has had its block: handing on goes on after it
// when the reading ends.
void ParallelSynthesis::hand_on_segment(Segment& segment) {
    if (!segment.checked) {
        segment.checked = true;
        if (!segment.start.exact && !same_course(segment.settled, last_end_)) {
            checking_.set_state(last_end_);
            render(segment, checking_);
            ++counts_.rendered_again;
        }
        last_end_ = segment.end_state;
        ++counts_.segments;
    }
    while (segment.next_wait < segment.waits_ended.size()) {
        const uint64_t wait = segment.waits_ended[segment.next_wait];
        if (segment.handed_on >= wait) {
            ++segment.next_wait;
            continue;
        }
        const size_t count = static_cast<size_t>(std::min<uint64_t>(wait - segment.handed_on, HANDED_ON_SAMPLES));
        int16_t* samples = &(*segment.samples)[segment.handed_on - segment.start.sample];
        clear_fade_.apply(samples, count, segment.handed_on);
        segment.handed_on += count;
        hand_on_(samples, count, segment.samples);
    }
}

// The recording thread takes the batches in order; the last one's last
// event, the end of the reading, ends the last segment.
void ParallelSynthesis::record() {
    for (;;) {
        Batch batch;
        bool full = false;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            recorder_woken_.wait(lock, [this] { return stopping_ || !batches_.empty(); });
            if (stopping_) return;
            batch = std::move(batches_.front());
            // The reading's thread waits only for a full queue of batches.
            full = batches_.size() >= BATCHES_WAITING;
            batches_.pop_front();
        }
        if (full) changed_.notify_all();
        for (const Event& event : batch.events) {
            if (event.wait)
                record_wait(event.sample);
            else
                cutter_.write(event.sample, event.reg, event.value,
                              [&](const SegmentWrite& write) { recording_->writes.push_back(write); });
        }
        if (batch.last) {
            // Unless the reading's end was a cut, and the segment after it
            // is empty.
            if (!recording_->waits_ended.empty()) queue(std::move(recording_));
            const std::lock_guard<std::mutex> lock(mutex_);
            all_queued_ = true;
            changed_.notify_all();
            return;
        }
    }
}

void ParallelSynthesis::record_wait(uint64_t sample) {
    recording_->waits_ended.push_back(sample);
    SegmentStart start;
    if (!cutter_.wait_ended(sample, recording_->start.sample, start)) return;
    auto next = std::make_unique<Segment>();
    next->start = start;
    next->handed_on = sample;
    queue(std::move(recording_));
    recording_ = std::move(next);
}

// The recording ends where the last wait is handed on. When the segments
// in flight are all busy, the recording waits for the first to be handed
// on.
void ParallelSynthesis::queue(std::unique_ptr<Segment> segment) {
    segment->end = segment->waits_ended.back();
    std::unique_lock<std::mutex> lock(mutex_);
    recorder_woken_.wait(
        lock, [this] { return stopping_ || in_flight_.size() < workers_.size() + IN_FLIGHT_BEYOND_WORKERS; });
    // A receiver lets go of the samples on its own thread: what it did to
    // them comes before they are rendered again.
    const auto free = std::find_if(spare_samples_.begin(), spare_samples_.end(),
                                   [](const auto& samples) { return samples.use_count() == 1; });
    if (free != spare_samples_.end()) {
        std::atomic_thread_fence(std::memory_order_acquire);
        segment->samples = std::move(*free);
        spare_samples_.erase(free);
    } else {
        segment->samples = std::make_shared<std::vector<int16_t>>();
    }
    segment->samples->reserve(segment->end - segment->start.sample);
    segment->progress = Progress::queued;
    in_flight_.push_back(std::move(segment));
    queued_.notify_one();
}

// Each worker renders the first segment queued.
void ParallelSynthesis::work(Ym3812Core& core) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        Segment* segment = nullptr;
        queued_.wait(lock, [&] {
            const auto first = std::find_if(in_flight_.begin(), in_flight_.end(), [](const auto& in_flight) {
                return in_flight->progress == Progress::queued;
            });
            if (first != in_flight_.end()) segment = first->get();
            return stopping_ || segment != nullptr;
        });
        if (stopping_) return;
        segment->progress = Progress::rendering;
        lock.unlock();
        settle(core, segment->start);
        if (!segment->start.exact) {
            segment->settled = core.state();
            if (settings_.mispredict) {
                settings_.mispredict(segment->settled);
                core.set_state(segment->settled);
            }
        }
        render(*segment, core);
        lock.lock();
        segment->progress = Progress::rendered;
        rendered_count_.fetch_add(1, std::memory_order_release);
        changed_.notify_all();
    }
}

void ParallelSynthesis::render(Segment& segment, Ym3812Core& core) {
    std::vector<int16_t>& samples = *segment.samples;
    samples.resize(segment.end - segment.start.sample);
    render_segment(core, segment.start.sample, segment.end, segment.writes.data(), segment.writes.size(),
                   samples.data());
    segment.end_state = core.state();
}

unsigned synthesis_workers() {
    const unsigned cores = usable_cores();
    return cores <= 1 ? 0 : std::min(cores - 1, MOST_WORKERS);
}
