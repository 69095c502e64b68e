// Time on the card's clock as samples at a rate. ns x rate in 64 bits wraps
// once ns passes 2^64 / rate: at 49716 Hz after 103 hours, at VGM's 44100 Hz
// after 116. Whole seconds and the rest apart, the product never wraps
// before the count itself would.
#ifndef FM_LUKIJA_SAMPLE_CLOCK_H
#define FM_LUKIJA_SAMPLE_CLOCK_H

#include <cstdint>

constexpr uint64_t NS_PER_SECOND = 1000000000u;

// The sample period at rate_hz that time ns falls in: floor(ns x rate_hz /
// 10^9), exact for every ns.
constexpr uint64_t sample_period_at(uint64_t ns, uint64_t rate_hz) {
    return ns / NS_PER_SECOND * rate_hz + ns % NS_PER_SECOND * rate_hz / NS_PER_SECOND;
}

#endif
