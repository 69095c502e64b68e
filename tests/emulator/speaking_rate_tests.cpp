// The speaking rate's waits on the card's clock, worked out by hand: wait_ms
// x 100 / rate_percent milliseconds, to the nearest nanosecond. The host and
// the page both call this one function, so their files agree whatever it
// gives; only a table made apart tells a wait rounded from one cut short.
#include <cstdint>

#include <gtest/gtest.h>

#include "emulator/speaking_rate.h"

namespace {

TEST(SpeakingRate, EachWaitToTheNearestNanosecond) {
    const struct {
        uint16_t wait_ms;
        uint16_t rate_percent;
        uint64_t ns;
    } cases[] = {
        {1, 100, 1000000},         {1, 150, 666667},                                // 666 666.67
        {2, 150, 1333333},         {3, 150, 2000000},         {80, 150, 53333333},  // a step of the speech at 150 %
        {140, 150, 93333333},      {1, 300, 333333},          {2, 300, 666667},     // 666 666.67
        {1, 70, 1428571},                                                           // 1 428 571.43
        {2, 70, 2857143},                                                           // 2 857 142.86
        {1, 399, 250627},                                                           // 250 626.57
        {65535, 50, 131070000000}, {65535, 399, 16424812030}, {0, 150, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaled_wait_ns(c.wait_ms, c.rate_percent), c.ns) << c.wait_ms << " ms at " << c.rate_percent << " %";
}

}  // namespace
