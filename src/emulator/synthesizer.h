// The YM3812 as it sounds: a synthesis core, the chip's own rules that the
// core lacks, the card's silence while the chip is cleared, and the
// position up to which the output has been rendered.
#ifndef FM_LUKIJA_SYNTHESIZER_H
#define FM_LUKIJA_SYNTHESIZER_H

#include <array>
#include <cstdint>
#include <memory>

#include "emulator/clear_fade.h"
#include "emulator/synth_core.h"
#include "seam/ym3812.h"

// A YM3812 keeps what is written to its wave-select registers but plays a
// sine on every operator while bit 5 of register 0x01 is clear; setting the
// bit brings the stored selections into play, clearing it returns to sines.
// An OPL3 has no such bit and always plays what was selected, so a core is
// given the selections only while the bit is set.
class WaveSelect {
public:
    // A write to the chip as the writes a core takes, each passed to
    // core_write(reg, value).
    template <typename CoreWrite>
    void write(uint8_t reg, uint8_t value, CoreWrite core_write) {
        if (reg >= REG_WAVE && reg <= REG_WAVE_LAST) {
            written_[reg - REG_WAVE] = value;
            core_write(reg, enabled_ ? value : uint8_t{0});
            return;
        }
        core_write(reg, value);
        if (reg != REG_TEST) return;
        const bool enabled = (value & WAVE_SELECT_ENABLE) != 0;
        if (enabled == enabled_) return;
        enabled_ = enabled;
        for (int wave_reg = REG_WAVE; wave_reg <= REG_WAVE_LAST; ++wave_reg)
            core_write(static_cast<uint8_t>(wave_reg), enabled_ ? written_[wave_reg - REG_WAVE] : uint8_t{0});
    }

private:
    bool enabled_ = false;
    std::array<uint8_t, REG_WAVE_LAST - REG_WAVE + 1> written_{};
};

class Synthesizer {
public:
    explicit Synthesizer(std::unique_ptr<SynthCore> core);

    // The next count samples of the output, from the rendered position on.
    void render(int16_t* out, size_t count);

    // A register write, taking effect at the rendered position.
    void write(uint8_t reg, uint8_t value) {
        clear_fade_.write(position_, reg, value);
        wave_select_.write(reg, value,
                           [this](uint8_t core_reg, uint8_t core_value) { core_->write(core_reg, core_value); });
    }

    // A stop of the voice heard from sample on, last the sample before it
    // (clear_fade.h).
    void fade_out(uint64_t sample, int16_t last) { clear_fade_.fade_out(sample, last); }

    uint64_t position() const { return position_; }

private:
    std::unique_ptr<SynthCore> core_;
    uint64_t position_ = 0;
    WaveSelect wave_select_;
    ClearFade clear_fade_;
};

#endif
