#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "emulator/sample_gain.h"

namespace {

std::vector<int16_t> every_sample() {
    std::vector<int16_t> samples;
    for (int value = INT16_MIN; value <= INT16_MAX; ++value) samples.push_back(static_cast<int16_t>(value));
    return samples;
}

TEST(SampleGain, ZeroDecibelsLeavesEverySampleAsItIs) {
    std::vector<int16_t> samples = every_sample();
    SampleGain(0).apply(samples.data(), samples.size());
    EXPECT_TRUE(samples == every_sample());
}

// 6 dB is a factor of 1.995, 20 dB one of 10: samples are scaled to within
// the rounding of those factors, and what goes past the 16-bit limits is
// held at them.
TEST(SampleGain, ScalesEverySampleAndSaturates) {
    struct Case {
        double db;
        double factor;
    };
    for (const Case& c : {Case{6, 2}, Case{-6, 0.5}, Case{20, 10}, Case{-40, 0.01}, Case{3.5, 1.4962}}) {
        std::vector<int16_t> samples = every_sample();
        SampleGain(c.db).apply(samples.data(), samples.size());
        const std::vector<int16_t> before = every_sample();
        for (size_t i = 0; i < samples.size(); ++i) {
            const double wanted = before[i] * c.factor;
            const double held = std::min<double>(INT16_MAX, std::max<double>(INT16_MIN, wanted));
            ASSERT_NEAR(samples[i], held, std::abs(wanted) * 0.003 + 1) << c.db << " dB, " << before[i];
            if (std::abs(wanted) > 1.01 * INT16_MAX) {
                ASSERT_EQ(samples[i], held) << c.db << " dB, " << before[i];
            }
        }
    }
}

// Each sample to the nearest step: the factor worked out apart, in long
// double, and no sample further than half a step from the sample times it.
TEST(SampleGain, RoundsEverySampleToTheNearest) {
    for (const double db : {3.5, -7.25, 11.0, -0.5}) {
        const long double factor = std::pow(10.0L, static_cast<long double>(db) / 20);
        std::vector<int16_t> samples = every_sample();
        SampleGain(db).apply(samples.data(), samples.size());
        const std::vector<int16_t> before = every_sample();
        for (size_t i = 0; i < samples.size(); ++i) {
            const long double wanted = before[i] * factor;
            if (wanted > INT16_MAX || wanted < INT16_MIN) continue;
            ASSERT_LE(std::fabs(samples[i] - wanted), 0.5L + 1e-9L) << db << " dB, " << before[i];
        }
    }
}

// The rounding is nearbyint's, ties to even, bit for bit, at the default
// level and at the ends of the user's range: a WAV's samples must not move.
TEST(SampleGain, RoundsAsNearbyint) {
    for (const double db : {DEFAULT_GAIN_DB, DEFAULT_GAIN_DB + 20, DEFAULT_GAIN_DB - 40, 20 * std::log10(1.5)}) {
        const double factor = std::pow(10.0, db / 20);
        std::vector<int16_t> samples = every_sample();
        SampleGain(db).apply(samples.data(), samples.size());
        const std::vector<int16_t> before = every_sample();
        for (size_t i = 0; i < samples.size(); ++i) {
            const double wanted = std::nearbyint(before[i] * factor);
            ASSERT_EQ(samples[i], std::min<double>(INT16_MAX, std::max<double>(INT16_MIN, wanted)))
                << db << " dB, " << before[i];
        }
    }
}

}  // namespace
