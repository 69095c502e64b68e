// The probe's wait for timer 1: a counted loop of bus accesses.
#include "seam/platform.h"

namespace {

const uint32_t PROBE_LOOP_COUNT = 65536;

// Port 0x80 holds only a POST diagnostic latch; chipsets send a write to it
// out on the ISA bus, where it takes about a microsecond whatever the CPU's
// speed. An empty loop would not do: on a 3 GHz Pentium 4 with ISA slots,
// 65,536 bare iterations pass in about 20 us, short of timer 1's 80 us tick.
const uint16_t POST_PORT = 0x80;

}  // namespace

void probe_wait() {
    for (uint32_t i = 0; i < PROBE_LOOP_COUNT; ++i) port_write(POST_PORT, 0);
}
