// A change of the chip's output level, in decibels, before any sink takes
// it: samples beyond the 16-bit limits are held at them.
#ifndef FM_LUKIJA_GAIN_H
#define FM_LUKIJA_GAIN_H

#include <cstddef>
#include <cstdint>

class SampleGain {
public:
    explicit SampleGain(double db = 0);

    // Nothing at 0 dB: every sample stays as it is, bit for bit.
    void apply(int16_t* samples, size_t count) const;

private:
    double factor_;
    bool unity_;
};

#endif
