#include "platform/host/resampler.h"

#include <cstdlib>

#include <soxr.h>

namespace {

const size_t BLOCK_SAMPLES = 4096;

}  // namespace

// Creating a resampler of one channel between two fixed rates fails only
// when memory does.
Resampler::Resampler(uint32_t from_hz, uint32_t to_hz) {
    const soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    soxr_error_t error = nullptr;
    soxr_ = soxr_create(from_hz, to_hz, 1, &error, &io, &quality, nullptr);
    if (error != nullptr) std::abort();
}

Resampler::~Resampler() { soxr_delete(soxr_); }

// soxr takes input only while it has room for the output: what it leaves
// goes in on the next round, until it is all in and a round no longer fills
// the room it is given.
const std::vector<float>& Resampler::resample(const int16_t* samples, size_t count) {
    output_.clear();
    // An empty block, whose samples may be null, is not the input's end.
    if (count == 0) return output_;
    for (;;) {
        size_t taken = 0;
        const size_t made = run(samples, count, &taken);
        samples += taken;
        count -= taken;
        if (count == 0 && made < BLOCK_SAMPLES) return output_;
    }
}

// No input, not even an empty buffer, tells soxr that the input has ended.
const std::vector<float>& Resampler::drain() {
    output_.clear();
    while (run(nullptr, 0, nullptr) > 0) {
    }
    return output_;
}

size_t Resampler::run(const int16_t* samples, size_t count, size_t* taken) {
    const size_t at = output_.size();
    output_.resize(at + BLOCK_SAMPLES);
    size_t made = 0;
    soxr_process(soxr_, samples, count, taken, output_.data() + at, BLOCK_SAMPLES, &made);
    output_.resize(at + made);
    return made;
}
