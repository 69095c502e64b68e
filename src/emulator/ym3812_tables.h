// The YM3812's two ROMs, as they were read off the die, computed from the
// formulas they hold, and folded into what one operator looks up each sample:
// the attenuation of each phase of each waveform, and the amplitude of each
// attenuation.
//
// The chip works in the log domain: a phase gives a logarithmic attenuation
// from the quarter-wave log-sin ROM, the envelope's attenuation is added to
// it, and the exponent ROM turns the sum back into a linear amplitude. Both
// ROMs are in units of 1/256 of an octave of amplitude (about 0.0235 dB).
#ifndef FM_LUKIJA_YM3812_TABLES_H
#define FM_LUKIJA_YM3812_TABLES_H

#include <array>
#include <cstdint>

// Sums at or above this are silent: the exponent is shifted out entirely.
constexpr uint16_t SILENT_ATTENUATION = 0xC00;
// An envelope attenuation, in envelope levels, from which every phase of
// every waveform is silent (0, or -1 where the sine is negated).
constexpr int SILENT_LEVEL = SILENT_ATTENUATION / 8;

struct Ym3812Tables {
    Ym3812Tables();

    // For each waveform 0-3 and each 10-bit phase: the log-sin attenuation
    // in bits 14-0, SILENT_ATTENUATION where the waveform is cut to zero,
    // and bit 15 set where the output is negated.
    std::array<std::array<uint16_t, 1024>, 4> wave;
    // For each total attenuation up to SILENT_ATTENUATION: the amplitude,
    // 0 to 4084.
    std::array<int16_t, SILENT_ATTENUATION + 1> amplitude;

    // An operator's output at a 10-bit phase of a waveform, at an envelope
    // attenuation of `level` envelope levels: signed, -4085 to 4084; the
    // negated half of a sine is the ones' complement.
    int16_t output(int waveform, int phase, int level) const {
        const uint16_t log_sin = wave[waveform][phase];
        const int sum = (log_sin & 0x7FFF) + level * 8;
        return static_cast<int16_t>(amplitude[sum < SILENT_ATTENUATION ? sum : SILENT_ATTENUATION] ^ -(log_sin >> 15));
    }
};

#endif
