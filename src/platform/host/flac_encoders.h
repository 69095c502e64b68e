// The frames of a FLAC stream (flac_frame.h) made on threads of their own,
// a span of whole blocks to each, and handed back in the order the spans
// came, so that the encoding keeps up with a synthesis on several cores. At
// most two spans a thread are held, made or waiting to be taken: the one
// who adds them takes the oldest before adding more, so that memory stays
// flat.
#ifndef FM_LUKIJA_FLAC_ENCODERS_H
#define FM_LUKIJA_FLAC_ENCODERS_H

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class FlacEncoders {
public:
    // The stream's samples go in spans of this many, the last shorter.
    static const size_t SPAN_SAMPLES;

    // Starts as many threads, at least one, for frames of a stream at rate_hz.
    FlacEncoders(unsigned threads, uint32_t rate_hz);
    ~FlacEncoders();
    FlacEncoders(const FlacEncoders&) = delete;
    FlacEncoders& operator=(const FlacEncoders&) = delete;

    // The next span, SPAN_SAMPLES samples but for the stream's last; samples
    // is left empty, its room kept.
    void add(std::vector<int16_t>& samples);
    // True when as many spans are held as may be: the oldest is to be taken
    // before the next is added.
    bool full() const;
    // The frames of the oldest span, once made, until the next take; with
    // wait, waits for them. Null when no span is held, or without wait when
    // the oldest is not made yet.
    const std::vector<uint8_t>* take(bool wait);

    // The smallest and the largest frame taken so far, in bytes.
    uint32_t min_frame_bytes() const { return min_frame_bytes_; }
    uint32_t max_frame_bytes() const { return max_frame_bytes_; }

private:
    struct Span {
        std::vector<int16_t> samples;
        std::vector<uint8_t> frames;
        uint64_t first_frame = 0;
        uint32_t min_frame_bytes = UINT32_MAX;
        uint32_t max_frame_bytes = 0;
        bool started = false;
        bool made = false;
    };

    void encode_spans();
    void encode(Span& span) const;

    mutable std::mutex mutex_;
    std::condition_variable work_;  // a span to make, or the end
    std::condition_variable made_;  // the oldest span made
    std::deque<Span> spans_;        // in the stream's order
    std::vector<Span> spare_;       // taken, their room for reuse
    Span taken_;
    size_t held_spans_;
    uint32_t rate_hz_;
    uint64_t next_frame_ = 0;
    uint32_t min_frame_bytes_ = 0;
    uint32_t max_frame_bytes_ = 0;
    bool ended_ = false;
    std::vector<std::thread> threads_;
};

#endif
