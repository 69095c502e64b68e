// A change of the chip's output level, in decibels, before any sink takes
// it (the host's and the page's alike): samples beyond the 16-bit limits
// are held at them.
#ifndef FM_LUKIJA_SAMPLE_GAIN_H
#define FM_LUKIJA_SAMPLE_GAIN_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The level of a reading with no gain of the user's: the chip's output
// raised so that the book measures -16 LUFS integrated (EBU R128), the
// level streaming and podcast players expect of speech, with its true peak
// at -3 dBTP. The chip as it is measures -25.2 LUFS.
constexpr double DEFAULT_GAIN_DB = 9.2;

class SampleGain {
public:
    explicit SampleGain(double db = 0);

    // Nothing at 0 dB: every sample stays as it is, bit for bit.
    void apply(int16_t* samples, size_t count) const;

    // The same gain, not only an equal one: made once, copied since.
    bool same_as(const SampleGain& other) const { return table_ == other.table_; }

    // A reading's gain: the user's db, relative to the default level.
    static SampleGain of_reading(double user_db) { return SampleGain(DEFAULT_GAIN_DB + user_db); }

private:
    // The result for each sample, indexed by its bits, shared by the copies;
    // none at 0 dB.
    std::shared_ptr<const std::vector<int16_t>> table_;
};

#endif
