// The chip's output at another rate, through libsoxr's streaming resampler
// (high quality, one thread), for the sound formats that cannot hold the
// chip's own: memory stays flat however long the reading.
#ifndef FM_LUKIJA_RESAMPLER_H
#define FM_LUKIJA_RESAMPLER_H

#include <cstddef>
#include <cstdint>
#include <vector>

typedef struct soxr* soxr_t;

class Resampler {
public:
    Resampler(uint32_t from_hz, uint32_t to_hz);
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    // The output so far for count more samples, as floats of full scale 1;
    // valid until the next call.
    const std::vector<float>& resample(const int16_t* samples, size_t count);

    // What the filter still holds at the end of the input.
    const std::vector<float>& drain();

private:
    // One round of soxr: appends what it makes, at most a block, and
    // returns how much.
    size_t run(const int16_t* samples, size_t count, size_t* taken);

    soxr_t soxr_;
    std::vector<float> output_;
};

#endif
