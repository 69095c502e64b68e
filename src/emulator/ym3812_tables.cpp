#include "emulator/ym3812_tables.h"

#include <cmath>

namespace {

const uint16_t NEGATED = 0x8000;

// The log-sin ROM: 256 entries over the first quarter of the sine, sampled
// at the middle of each step, -log2(sin) in units of 1/256.
uint16_t log_sin_rom(int index) {
    const double angle = (index + 0.5) * M_PI / 512;
    return static_cast<uint16_t>(std::lround(-std::log2(std::sin(angle)) * 256));
}

// The exponent ROM: the fraction of 2^(index/256) above 1, in 10 bits.
int exp_rom(int index) { return static_cast<int>(std::lround((std::exp2(index / 256.0) - 1) * 1024)); }

}  // namespace

Ym3812Tables::Ym3812Tables() {
    std::array<uint16_t, 256> quarter{};
    for (int i = 0; i < 256; ++i) quarter[i] = log_sin_rom(i);
    // A half period is the quarter read forwards, then backwards; the sign
    // of the second half period is a separate bit.
    const auto half_sine = [&](int phase) { return (phase & 0x100) ? quarter[~phase & 0xFF] : quarter[phase & 0xFF]; };

    for (int phase = 0; phase < 1024; ++phase) {
        const bool second_half = (phase & 0x200) != 0;
        const uint16_t log_sin = half_sine(phase);
        wave[0][phase] = static_cast<uint16_t>(log_sin | (second_half ? NEGATED : 0));  // sine
        wave[1][phase] = second_half ? SILENT_ATTENUATION : log_sin;                    // half-sine
        wave[2][phase] = log_sin;                                                       // absolute sine
        // Quarter sine: the rising quarter of each half period, then zero.
        wave[3][phase] = (phase & 0x100) ? SILENT_ATTENUATION : quarter[phase & 0xFF];
    }

    // The low 8 bits of an attenuation index the ROM backwards (more
    // attenuation, smaller mantissa); the implicit leading one makes 11 bits,
    // and each further unit of 256 halves it.
    for (int attenuation = 0; attenuation < SILENT_ATTENUATION; ++attenuation) {
        const int mantissa = (exp_rom(~attenuation & 0xFF) | 0x400) << 1;
        amplitude[attenuation] = static_cast<int16_t>(mantissa >> (attenuation >> 8));
    }
    amplitude[SILENT_ATTENUATION] = 0;
}
