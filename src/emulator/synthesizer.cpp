#include "emulator/synthesizer.h"

#include <utility>

#include "platform/ym3812.h"

namespace {

bool is_wave_select(uint8_t reg) { return reg >= REG_WAVE && reg <= REG_WAVE_LAST; }

}  // namespace

Synthesizer::Synthesizer(std::unique_ptr<SynthCore> core) : core_(std::move(core)) {}

void Synthesizer::render(int16_t* out, size_t count) {
    core_->generate(out, count);
    position_ += count;
}

// A YM3812 keeps what is written to its wave-select registers but plays a
// sine on every operator while bit 5 of register 0x01 is clear; setting the
// bit brings the stored selections into play, clearing it returns to sines.
// An OPL3 has no such bit and always plays what was selected, so the Nuked
// core is given the selections only while the bit is set.
void Synthesizer::write(uint8_t reg, uint8_t value) {
    if (is_wave_select(reg)) {
        wave_select_[reg - REG_WAVE] = value;
        apply_wave_select(reg);
        return;
    }
    core_->write(reg, value);
    if (reg != REG_TEST) return;
    const bool enabled = (value & WAVE_SELECT_ENABLE) != 0;
    if (enabled == wave_select_enabled_) return;
    wave_select_enabled_ = enabled;
    for (int wave_reg = REG_WAVE; wave_reg <= REG_WAVE_LAST; ++wave_reg)
        apply_wave_select(static_cast<uint8_t>(wave_reg));
}

void Synthesizer::apply_wave_select(uint8_t reg) {
    core_->write(reg, wave_select_enabled_ ? wave_select_[reg - REG_WAVE] : 0);
}
