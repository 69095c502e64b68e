// The page's synthesis of a file over its workers, as a WebAssembly module
// of its own: the host's split of a reading into segments where the
// operators are quiet (emulator/synthesis_segments.h). The page's own
// instance cuts the reading and hands the segments on in order, each
// checked against its predecessor's real end and rendered again on a
// difference, with the card's clear fade and the gain; the workers'
// instances render the segments. Every state crosses between instances as
// the bytes of its struct, which each instance of the one module lays out
// alike.
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "emulator/clear_fade.h"
#include "emulator/sample_gain.h"
#include "emulator/synthesis_segments.h"
#include "emulator/ym3812_core.h"

namespace {

// A quiet wait may end a segment after two seconds; the first wait after
// five seconds ends it, as on the host.
const uint64_t SHORTEST_SAMPLES = 2 * SAMPLE_RATE_HZ;
const uint64_t LONGEST_SAMPLES = 5 * SAMPLE_RATE_HZ;

std::shared_ptr<Ym3812OutputRows> rows = std::make_shared<Ym3812OutputRows>();
Ym3812Core core(rows);  // a worker's, or the page's for a segment rendered again
SegmentCutter cutter(rows, SHORTEST_SAMPLES, LONGEST_SAMPLES);
ClearFade clear_fade;
SampleGain gain = SampleGain::of_reading(0);

// The segment being cut: its start and writes, and the start of the one
// after it once it is cut.
SegmentStart cut_start = cutter.first();
std::vector<SegmentWrite> cut_writes;
SegmentStart next_start;
std::vector<uint32_t> pairs;  // the card's writes, as it hands them over

// A segment crossing between instances: its start, writes and samples, and
// the states it settled into and ended in.
SegmentStart start;
std::vector<SegmentWrite> writes;
std::vector<int16_t> samples;
Ym3812State settled;
Ym3812State end_state;
Ym3812State last_end;  // of the last segment handed on

}  // namespace

extern "C" {

// The user's gain in decibels, as the host's --gain.
EMSCRIPTEN_KEEPALIVE void synthesis_set_gain(double db) { gain = SampleGain::of_reading(db); }

EMSCRIPTEN_KEEPALIVE uint32_t synthesis_start_size() { return sizeof start; }

EMSCRIPTEN_KEEPALIVE uint32_t synthesis_state_size() { return sizeof(Ym3812State); }

EMSCRIPTEN_KEEPALIVE uint32_t synthesis_write_size() { return sizeof(SegmentWrite); }

// The crossing segment's parts, for the page to copy in and out.
EMSCRIPTEN_KEEPALIVE SegmentStart* synthesis_start() { return &start; }

EMSCRIPTEN_KEEPALIVE Ym3812State* synthesis_settled() { return &settled; }

EMSCRIPTEN_KEEPALIVE Ym3812State* synthesis_end_state() { return &end_state; }

EMSCRIPTEN_KEEPALIVE SegmentWrite* synthesis_writes(uint32_t count) {
    writes.resize(count);
    return writes.data();
}

EMSCRIPTEN_KEEPALIVE int16_t* synthesis_samples(uint32_t count) {
    samples.resize(count);
    return samples.data();
}

EMSCRIPTEN_KEEPALIVE uint32_t synthesis_sample_count() { return static_cast<uint32_t>(samples.size()); }

EMSCRIPTEN_KEEPALIVE const SegmentWrite* synthesis_cut_writes() { return cut_writes.data(); }

EMSCRIPTEN_KEEPALIVE uint32_t synthesis_cut_write_count() { return static_cast<uint32_t>(cut_writes.size()); }

// The cutting, on the page's instance: the card's writes up to the end of
// a wait, put at synthesis_pairs(count) as the card hands them over: pairs
// of (sample - from, reg | value << 8), from a double (which holds every
// sample of a reading exactly).
EMSCRIPTEN_KEEPALIVE uint32_t* synthesis_pairs(uint32_t count) {
    pairs.resize(2 * size_t{count});
    return pairs.data();
}

EMSCRIPTEN_KEEPALIVE void synthesis_take(uint32_t count, double from) {
    const auto base = static_cast<uint64_t>(from);
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t sample = base + pairs[2 * i];
        const auto reg = static_cast<uint8_t>(pairs[2 * i + 1]);
        const auto value = static_cast<uint8_t>(pairs[2 * i + 1] >> 8);
        clear_fade.write(sample, reg, value);
        cutter.write(sample, reg, value, [](const SegmentWrite& write) { cut_writes.push_back(write); });
    }
}

// A wait has ended at the sample: 1 when the segment being cut ends here
// (always, with last set: the reading ends here, unless at a cut). Its
// start is then the crossing one, its writes at synthesis_cut_writes(),
// until synthesis_cut_taken() begins the next.
EMSCRIPTEN_KEEPALIVE int synthesis_wait(double sample, int last) {
    const auto at = static_cast<uint64_t>(sample);
    if (last != 0 ? at <= cut_start.sample : !cutter.wait_ended(at, cut_start.sample, next_start)) return 0;
    start = cut_start;
    return 1;
}

EMSCRIPTEN_KEEPALIVE void synthesis_cut_taken() {
    cut_start = next_start;
    cut_writes.clear();
}

// A worker's: renders the crossing segment up to end from its start, into
// synthesis_samples(); its settled and end states after.
EMSCRIPTEN_KEEPALIVE const int16_t* synthesis_render(double end) {
    const auto until = static_cast<uint64_t>(end);
    settle(core, start);
    settled = core.state();
    samples.resize(until - start.sample);
    render_segment(core, start.sample, until, writes.data(), writes.size(), samples.data());
    end_state = core.state();
    return samples.data();
}

// The page's, for each segment in order once a worker has rendered it, the
// crossing one (start, writes, samples, settled and end state) put back:
// renders it again from its predecessor's real end when it settled into
// anything else, then puts the clear fade and the gain on its samples.
// 1 when it was rendered again.
EMSCRIPTEN_KEEPALIVE int synthesis_hand_on(double end) {
    const auto until = static_cast<uint64_t>(end);
    int again = 0;
    if (!start.exact && !same_course(settled, last_end)) {
        core.set_state(last_end);
        render_segment(core, start.sample, until, writes.data(), writes.size(), samples.data());
        end_state = core.state();
        again = 1;
    }
    last_end = end_state;
    clear_fade.apply(samples.data(), samples.size(), start.sample);
    gain.apply(samples.data(), samples.size());
    return again;
}
}
