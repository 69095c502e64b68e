#include "platform/host/flac_encoders.h"

#include <algorithm>
#include <utility>

#include "emulator/flac_frame.h"
#include "platform/host/signals.h"
#include "platform/host/thread_start.h"

namespace {

// 32 blocks, 0.74 s of sound: a fifth of a millisecond of a thread's
// work, against the few microseconds of handing a span over.
const size_t SPAN_BLOCKS = 32;

}  // namespace

const size_t FlacEncoders::SPAN_SAMPLES = SPAN_BLOCKS * FLAC_BLOCK_SAMPLES;

FlacEncoders::FlacEncoders(unsigned threads, uint32_t rate_hz)
    : held_spans_(2 * std::max(threads, 1u)), rate_hz_(rate_hz) {
    const SignalsHeldBack held;
    for (unsigned i = 0; i < std::max(threads, 1u); ++i) {
        std::thread thread;
        if (!start_thread(thread, [this] { encode_spans(); })) break;
        threads_.push_back(std::move(thread));
    }
}

// Spans not yet made are let go: the stream has ended without them.
FlacEncoders::~FlacEncoders() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ended_ = true;
    }
    work_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void FlacEncoders::add(std::vector<int16_t>& samples) {
    std::lock_guard<std::mutex> lock(mutex_);
    Span span;
    if (!spare_.empty()) {
        span = std::move(spare_.back());
        spare_.pop_back();
    }
    span.samples.swap(samples);
    samples.clear();
    span.frames.clear();
    span.first_frame = next_frame_;
    next_frame_ += (span.samples.size() + FLAC_BLOCK_SAMPLES - 1) / FLAC_BLOCK_SAMPLES;
    span.min_frame_bytes = UINT32_MAX;
    span.max_frame_bytes = 0;
    span.started = false;
    span.made = false;
    // With no thread of its own, the span is made here.
    if (threads_.empty()) {
        encode(span);
        span.started = span.made = true;
    }
    spans_.push_back(std::move(span));
    work_.notify_one();
}

bool FlacEncoders::full() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return spans_.size() >= held_spans_;
}

const std::vector<uint8_t>* FlacEncoders::take(bool wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wait) made_.wait(lock, [this] { return spans_.empty() || spans_.front().made; });
    if (spans_.empty() || !spans_.front().made) return nullptr;
    spare_.push_back(std::move(taken_));
    taken_ = std::move(spans_.front());
    spans_.pop_front();
    const bool first = min_frame_bytes_ == 0;
    min_frame_bytes_ = first ? taken_.min_frame_bytes : std::min(min_frame_bytes_, taken_.min_frame_bytes);
    max_frame_bytes_ = std::max(max_frame_bytes_, taken_.max_frame_bytes);
    return &taken_.frames;
}

// Each thread takes the oldest span that none has begun; a span stays in
// its place in the queue, which moves no element it keeps, while it is made.
void FlacEncoders::encode_spans() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        auto waiting = spans_.end();
        work_.wait(lock, [this, &waiting] {
            waiting = std::find_if(spans_.begin(), spans_.end(), [](const Span& span) { return !span.started; });
            return ended_ || waiting != spans_.end();
        });
        if (ended_) return;
        Span& span = *waiting;
        span.started = true;
        lock.unlock();
        encode(span);
        lock.lock();
        span.made = true;
        if (&span == &spans_.front()) made_.notify_one();
    }
}

void FlacEncoders::encode(Span& span) const {
    uint8_t frame[FLAC_FRAME_MAX_BYTES];
    uint64_t number = span.first_frame;
    for (size_t at = 0; at < span.samples.size(); at += FLAC_BLOCK_SAMPLES) {
        const size_t count = std::min(FLAC_BLOCK_SAMPLES, span.samples.size() - at);
        const size_t bytes = flac_frame(span.samples.data() + at, count, number++, frame, rate_hz_);
        span.frames.insert(span.frames.end(), frame, frame + bytes);
        span.min_frame_bytes = std::min(span.min_frame_bytes, static_cast<uint32_t>(bytes));
        span.max_frame_bytes = std::max(span.max_frame_bytes, static_cast<uint32_t>(bytes));
    }
}
