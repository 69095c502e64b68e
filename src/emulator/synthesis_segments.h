// A reading's writes to the chip cut into segments that render side by
// side, on the host's threads and on the page's workers alike.
//
// The cutting keeps a copy of this program's YM3812 core that it advances
// without samples (Ym3812Core::advance): exact in every register, envelope
// and phase. A segment ends at the end of a wait in which every operator is
// quiet, and the next starts from the copy's state a few samples before
// its first sample, over which it renders the operators' last outputs anew
// (only the samples make them, and at a quiet level they soon settle into
// what they are on the chip). Whoever hands the segments on compares the
// state each was settled into with the state its predecessor really ended
// in, and renders it again from the real one on any difference.
#ifndef FM_LUKIJA_SYNTHESIS_SEGMENTS_H
#define FM_LUKIJA_SYNTHESIS_SEGMENTS_H

#include <cstddef>
#include <cstdint>
#include <memory>

#include "emulator/synthesizer.h"
#include "emulator/ym3812_core.h"

// A write to the core (after the chip's wave-select rule), at its sample.
struct SegmentWrite {
    uint64_t sample;
    uint8_t reg;
    uint8_t value;
};

// Where a segment starts: the first is exact, the others are the copy's
// state the settling samples before the start.
struct SegmentStart {
    uint64_t sample = 0;
    uint32_t settling = 0;
    bool exact = false;
    Ym3812State state;
};

class SegmentCutter {
public:
    // A segment is at least shortest samples long before a quiet wait may
    // end it, and the first wait after longest samples ends it, quiet or
    // not.
    SegmentCutter(std::shared_ptr<Ym3812OutputRows> rows, uint64_t shortest, uint64_t longest);

    // The first segment's start.
    SegmentStart first() const;

    // A write to the chip at the sample, passed to add(SegmentWrite) as the
    // writes the core takes.
    template <typename Add>
    void write(uint64_t sample, uint8_t reg, uint8_t value, Add add) {
        advance_copy_to(sample);
        wave_select_.write(reg, value, [&](uint8_t core_reg, uint8_t core_value) {
            copy_.write(core_reg, core_value);
            add(SegmentWrite{sample, core_reg, core_value});
        });
        last_write_ = sample;
    }

    // A wait has ended at the sample, in the segment that began at
    // segment_start: true when that segment ends here, next then the start
    // of the one after it.
    bool wait_ended(uint64_t sample, uint64_t segment_start, SegmentStart& next);

private:
    void advance_copy_to(uint64_t sample);

    const uint64_t shortest_;
    const uint64_t longest_;
    Ym3812Core copy_;
    WaveSelect wave_select_;
    uint64_t last_write_ = 0;
};

// The core set to a segment's start and, unless it is exact, rendered over
// its settling samples; the state it settled into is then the core's.
void settle(Ym3812Core& core, const SegmentStart& start);

// The segment's samples from start up to end, from the core as it stands,
// each write taking effect at its sample: end - start of them at out. The
// core ends in the state the segment ends in.
void render_segment(Ym3812Core& core, uint64_t start, uint64_t end, const SegmentWrite* writes, size_t count,
                    int16_t* out);

#endif
