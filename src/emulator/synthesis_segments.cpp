#include "emulator/synthesis_segments.h"

#include <algorithm>
#include <utility>

namespace {

// The samples over which a segment's start settles. At a quiet level an
// operator's output is a few units, which moves the phase it modulates by
// a step or two: whatever the last outputs were taken to be, they are the
// chip's again within a few samples.
const uint32_t SETTLING_SAMPLES = 32;
// Quiet: every operator that can sound at least 36 dB down, its output at
// most 64 of 4084.
const int QUIET_ATTENUATION = 192;

}  // namespace

SegmentCutter::SegmentCutter(std::shared_ptr<Ym3812OutputRows> rows, uint64_t shortest, uint64_t longest)
    : shortest_(shortest), longest_(longest), copy_(std::move(rows)) {}

SegmentStart SegmentCutter::first() const {
    SegmentStart start;
    start.exact = true;
    start.state = copy_.state();
    return start;
}

// Where every operator has been quiet for the settling samples, or where
// the segment has grown long.
bool SegmentCutter::wait_ended(uint64_t sample, uint64_t segment_start, SegmentStart& next) {
    const uint64_t length = sample - segment_start;
    if (length < shortest_) return false;
    const uint32_t settling = static_cast<uint32_t>(std::min<uint64_t>(SETTLING_SAMPLES, sample - last_write_));
    advance_copy_to(sample - settling);
    if (length < longest_ && copy_.least_attenuation() < QUIET_ATTENUATION) return false;
    next.sample = sample;
    next.settling = settling;
    next.exact = false;
    next.state = copy_.state();
    return true;
}

void SegmentCutter::advance_copy_to(uint64_t sample) {
    const uint64_t at = copy_.state().sample;
    if (sample > at) copy_.advance(static_cast<size_t>(sample - at));
}

void settle(Ym3812Core& core, const SegmentStart& start) {
    core.set_state(start.state);
    if (start.exact) return;
    int16_t settling[SETTLING_SAMPLES];
    core.generate(settling, std::min(start.settling, SETTLING_SAMPLES));
}

void render_segment(Ym3812Core& core, uint64_t start, uint64_t end, const SegmentWrite* writes, size_t count,
                    int16_t* out) {
    uint64_t at = start;
    const auto render_to = [&](uint64_t sample) {
        if (sample <= at) return;
        core.generate(&out[at - start], static_cast<size_t>(sample - at));
        at = sample;
    };
    for (size_t i = 0; i < count; ++i) {
        render_to(writes[i].sample);
        core.write(writes[i].reg, writes[i].value);
    }
    render_to(end);
}
