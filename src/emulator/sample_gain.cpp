#include "emulator/sample_gain.h"

#include <cmath>
#include <utility>

// Every sample's result is worked out once: a look-up takes a third of the
// time of the product and its rounding, done for each of the reading's
// hundreds of millions of samples on the reading's own thread.
SampleGain::SampleGain(double db) {
    if (db == 0) return;
    const double factor = std::pow(10.0, db / 20);
    auto table = std::make_shared<std::vector<int16_t>>(UINT16_MAX + 1);
    for (int32_t sample = INT16_MIN; sample <= INT16_MAX; ++sample) {
        const double scaled = std::nearbyint(sample * factor);
        (*table)[static_cast<uint16_t>(sample)] = static_cast<int16_t>(scaled > INT16_MAX   ? INT16_MAX
                                                                       : scaled < INT16_MIN ? INT16_MIN
                                                                                            : scaled);
    }
    table_ = std::move(table);
}

void SampleGain::apply(int16_t* samples, size_t count) const {
    if (!table_) return;
    const int16_t* table = table_->data();
    for (size_t i = 0; i < count; ++i) samples[i] = table[static_cast<uint16_t>(samples[i])];
}
