// The card's output while the driver clears the chip, brought to zero.
//
// The clear writes 0 to every register in ascending order, and the chip is
// heard all through it: the frequency multiples halve first, then the total
// levels open every operator to full volume while the release rates, now 0,
// hold each envelope where it stood and the F-numbers, now 0, stop each
// phase. A reading's end is some 9 ms of burst (peaks near -16 dBFS) that
// stays on a constant (near -19 dBFS). A real card's output capacitor lets
// that constant decay; the burst it plays. Here, from the clear's first
// write on, the output fades from the last sample before it to zero and
// stays there until a key is next put on; so too after a stop.
#ifndef FM_LUKIJA_CLEAR_FADE_H
#define FM_LUKIJA_CLEAR_FADE_H

#include <cstddef>
#include <cstdint>
#include <deque>

#include "seam/ym3812.h"

class ClearFade {
public:
    // A millisecond. The speech silences its voice before the chip is
    // cleared, so what stands there is the envelopes' tail, a few tens at
    // most: over a millisecond it goes without a step, well within the
    // clear's 9 ms.
    static constexpr uint32_t FADE_SAMPLES = SAMPLE_RATE_HZ / 1000;
    // Ten milliseconds: a stop can come inside a vowel at full level, which
    // a millisecond takes away with a click, and from which a lossy
    // encoder's block then rings (Vorbis and MP3 at 16 kHz some 900, 1 ms
    // fades from 11 600).
    static constexpr uint32_t STOP_FADE_SAMPLES = SAMPLE_RATE_HZ / 100;

    // The sample of a fade over length samples from last, since samples after
    // it began.
    static int16_t faded(int32_t last, uint64_t since, uint32_t length);

    // A write to the chip, taking effect at the sample; in order.
    void write(uint64_t sample, uint8_t reg, uint8_t value);

    // A stop of the voice: the output from sample on faded from last, the
    // sample heard before it, and silent until a key is next put on. The
    // speech's own silencing (total level 63, then key-off) is a step from
    // the voice's level to near nothing, whose tail stays above -60 dBFS
    // for a tenth of a second. Nothing once the output is silent already.
    void fade_out(uint64_t sample, int16_t last);

    // The output from sample first on, changed in place; in order, after
    // the writes that take effect in it.
    void apply(int16_t* samples, size_t count, uint64_t first);

private:
    struct Change {
        uint64_t sample;
        bool muted;
    };
    std::deque<Change> changes_;
    bool muted_ = false;  // as the writes leave it
    bool output_muted_ = false;
    uint64_t muted_at_ = 0;
    uint32_t fade_samples_ = FADE_SAMPLES;  // of the fade since muted_at_
    int32_t last_ = 0;                      // the last sample heard before the clear
};

#endif
