// A synthesis core behind the emulated card: it keeps no clock of its own,
// makes the samples it is asked for, one per sample period of the chip, and
// takes each register write between two samples. This program's own YM3812
// core is here, for the host and the page; the host adds libadplug's
// (platform/host/core_choice.h).
#ifndef FM_LUKIJA_SYNTH_CORE_H
#define FM_LUKIJA_SYNTH_CORE_H

#include <cstddef>
#include <cstdint>
#include <memory>

class SynthCore {
public:
    virtual ~SynthCore() = default;
    virtual void write(uint8_t reg, uint8_t value) = 0;
    // count samples of the chip's output, signed 16-bit mono, at the chip's
    // own rate, SAMPLE_RATE_HZ.
    virtual void generate(int16_t* out, size_t count) = 0;
};

// This program's own YM3812 core, sample for sample the same as libadplug's
// Nuked core in its OPL2-compatible mode, computing only the channels that
// can sound.
std::unique_ptr<SynthCore> make_ym3812_core();

#endif
