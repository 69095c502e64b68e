// The synthesis cores behind the emulated card: this program's own YM3812
// core, which gives the same samples as the Nuked one; and two from
// libadplug, the Nuked OPL3 core (cycle-accurate, run in its OPL2-compatible
// mode) and MAME's YM3812 core. A core keeps no clock of its own: it makes
// the samples it is asked for, one per sample period of the chip, and takes
// each register write between two samples.
#ifndef FM_LUKIJA_SYNTH_CORE_H
#define FM_LUKIJA_SYNTH_CORE_H

#include <cstddef>
#include <cstdint>
#include <memory>

enum class CoreKind { ym3812, nuked, mame };

class SynthCore {
public:
    virtual ~SynthCore() = default;
    virtual void write(uint8_t reg, uint8_t value) = 0;
    // count samples of the chip's output, signed 16-bit mono, at the chip's
    // own rate, SAMPLE_RATE_HZ.
    virtual void generate(int16_t* out, size_t count) = 0;
};

std::unique_ptr<SynthCore> make_ym3812_core();
std::unique_ptr<SynthCore> make_nuked_core();
std::unique_ptr<SynthCore> make_mame_core();

#endif
