// The YM3812 as it sounds: a synthesis core, the chip's own rules that the
// core lacks, and the position up to which the output has been rendered.
#ifndef FM_LUKIJA_SYNTHESIZER_H
#define FM_LUKIJA_SYNTHESIZER_H

#include <array>
#include <cstdint>
#include <memory>

#include "emulator/synth_core.h"
#include "platform/ym3812.h"

class Synthesizer {
public:
    explicit Synthesizer(std::unique_ptr<SynthCore> core);

    // The next count samples of the output, from the rendered position on.
    void render(int16_t* out, size_t count);

    // A register write, taking effect at the rendered position.
    void write(uint8_t reg, uint8_t value);

    uint64_t position() const { return position_; }

private:
    void apply_wave_select(uint8_t reg);

    std::unique_ptr<SynthCore> core_;
    uint64_t position_ = 0;
    bool wave_select_enabled_ = false;
    std::array<uint8_t, REG_WAVE_LAST - REG_WAVE + 1> wave_select_{};  // as written
};

#endif
