// Waits through the AT BIOS: INT 15h AH=86h blocks for CX:DX microseconds,
// counted by the real-time clock's 1024 Hz interrupt.
#include "seam/platform.h"

namespace {

// DOSBox 0.74's AH=86h runs on into AH=87h (copy extended memory), which
// copies CX words between addresses that it reads at ES:SI: with CX at 0
// that copy is empty. So no call waits 65,536 us or more.
const uint16_t LONGEST_CALL_MS = 65;

void bios_wait_us(uint16_t wait_us) {
    uint16_t ax = 0x8600;
    asm volatile("int $0x15" : "+a"(ax) : "c"(uint16_t{0}), "d"(wait_us) : "cc", "memory");
}

}  // namespace

void wait_ms(uint16_t wait_ms) {
    while (wait_ms > 0) {
        const uint16_t call_ms = wait_ms < LONGEST_CALL_MS ? wait_ms : LONGEST_CALL_MS;
        bios_wait_us(static_cast<uint16_t>(call_ms * 1000u));
        wait_ms = static_cast<uint16_t>(wait_ms - call_ms);
    }
}
