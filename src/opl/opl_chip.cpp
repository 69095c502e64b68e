// The register map and the chip's timing: seam/ym3812.h.
#include "opl/opl_chip.h"

#include "seam/platform.h"
#include "seam/ym3812.h"

uint16_t opl_port = 0;
int16_t opl_present = 1;
char status_text[128] = "";

namespace {

const uint8_t MASK_BOTH_TIMERS = TIMER1_MASK | TIMER2_MASK;
const uint8_t START_TIMER1_MASK_TIMER2 = TIMER2_MASK | TIMER1_START;
const uint8_t TIMER1_FLAGGED = STATUS_IRQ | STATUS_TIMER1;
const uint8_t ONE_TICK_PRESET = 0xFF;  // overflows at the first tick

const uint16_t LAST_CLEARED_REGISTER = 0xF3;

// The recovery times are waited out in reads of the status port, each at
// least one ISA bus cycle: 6 and 35 reads cover ADDRESS_RECOVERY_NS and
// DATA_RECOVERY_NS on any bus speed a PC with such a card runs at.
const int ADDRESS_RECOVERY_READS = 6;
const int DATA_RECOVERY_READS = 35;

void format_status(const char* prefix, uint16_t port) {
    char* out = status_text;
    while (*prefix != 0) *out++ = *prefix++;
    int shift = 12;
    while (shift > 0 && ((port >> shift) & 0xF) == 0) shift -= 4;
    for (; shift >= 0; shift -= 4) *out++ = "0123456789ABCDEF"[(port >> shift) & 0xF];
    *out = 0;
}

}  // namespace

void opl_write(uint16_t reg, uint16_t value) {
    if (opl_present == 0) return;
    port_write(opl_port, static_cast<uint8_t>(reg));
    for (int i = 0; i < ADDRESS_RECOVERY_READS; ++i) port_read(opl_port);
    port_write(static_cast<uint16_t>(opl_port + 1), static_cast<uint8_t>(value));
    for (int i = 0; i < DATA_RECOVERY_READS; ++i) port_read(static_cast<uint16_t>(opl_port + 1));
}

int16_t opl_detect(int16_t blaster_port) {
    opl_present = 1;
    opl_port = blaster_port > 0 ? static_cast<uint16_t>(blaster_port) : ADLIB_PORT;

    opl_write(REG_TIMER_CONTROL, MASK_BOTH_TIMERS);
    opl_write(REG_TIMER_CONTROL, TIMER_RESET_FLAGS);
    const uint8_t before = port_read(opl_port);
    opl_write(REG_TIMER1, ONE_TICK_PRESET);
    opl_write(REG_TIMER_CONTROL, START_TIMER1_MASK_TIMER2);
    probe_wait();
    const uint8_t after = port_read(opl_port);
    opl_write(REG_TIMER_CONTROL, MASK_BOTH_TIMERS);
    opl_write(REG_TIMER_CONTROL, TIMER_RESET_FLAGS);

    const bool answered = (before & STATUS_FLAGS) == 0 && (after & STATUS_FLAGS) == TIMER1_FLAGGED;
    opl_present = answered ? 1 : 0;
    format_status(answered ? "OPL2 was detected at 0x" : "OPL2 not detected at 0x", opl_port);
    return opl_present;
}

int16_t opl_reset() {
    if (opl_present == 0) return 0;
    for (uint16_t reg = REG_FIRST_CLEARED; reg <= LAST_CLEARED_REGISTER; ++reg) opl_write(reg, 0);
    return 1;
}
