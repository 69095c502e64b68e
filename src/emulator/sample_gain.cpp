#include "emulator/sample_gain.h"

#include <cmath>

SampleGain::SampleGain(double db) : factor_(std::pow(10.0, db / 20)), unity_(db == 0) {}

void SampleGain::apply(int16_t* samples, size_t count) const {
    if (unity_) return;
    for (size_t i = 0; i < count; ++i) {
        const double scaled = std::nearbyint(samples[i] * factor_);
        samples[i] = static_cast<int16_t>(scaled > INT16_MAX ? INT16_MAX : scaled < INT16_MIN ? INT16_MIN : scaled);
    }
}
