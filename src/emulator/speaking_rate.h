// The speaking rate: every wait the core asks for lasts wait_ms x 100 /
// rate_percent on the card's clock, rounded to the nearest nanosecond once,
// so that the sound and the echo, both on that clock, keep in step. The
// register writes' bus time is no wait and keeps its length.
#ifndef FM_LUKIJA_SPEAKING_RATE_H
#define FM_LUKIJA_SPEAKING_RATE_H

#include <cstdint>

const uint16_t NORMAL_RATE_PERCENT = 100;

// At the normal rate exactly wait_ms milliseconds.
inline uint64_t scaled_wait_ns(uint16_t wait_ms, uint16_t rate_percent) {
    const uint64_t ns_per_ms = 1000000;
    return (wait_ms * ns_per_ms * NORMAL_RATE_PERCENT + rate_percent / 2) / rate_percent;
}

#endif
