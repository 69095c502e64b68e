// The YM3812 is reached through two ports: the address port (write: select
// a register; read: the status register) and the data port (write: the
// selected register's new value).
//
// Registers this program writes:
//
//   0x01        bit 5      wave-select enable (cleared by the reset)
//   0x02        bits 7-0   timer 1 preset; counts up every 80 us, flags on overflow past 0xFF
//   0x04        bit 7      reset the IRQ and both timer flags (other bits ignored)
//               bit 6      mask timer 1      bit 5  mask timer 2
//               bit 1      start timer 2     bit 0  start timer 1
//   0x20-0x35   bit 7 tremolo, bit 6 vibrato, bit 5 sustaining envelope,
//               bit 4 envelope scaling by key, bits 3-0 frequency multiple
//   0x40-0x55   bits 7-6 key-scale level, bits 5-0 total level (attenuation, 63 quietest)
//   0x60-0x75   bits 7-4 attack rate, bits 3-0 decay rate
//   0x80-0x95   bits 7-4 sustain level, bits 3-0 release rate
//   0xA0-0xA8   F-number bits 7-0
//   0xB0-0xB8   bit 5 key-on, bits 4-2 block, bits 1-0 F-number bits 9-8
//   0xC0-0xC8   bits 3-1 feedback, bit 0 connection (0 FM, 1 additive)
//   0xE0-0xF5   bits 1-0 wave select (only while 0x01 bit 5 is set)
//
// Status register: bit 7 IRQ, bit 6 timer 1 flag, bit 5 timer 2 flag.
#include "opl/opl_chip.h"

#include "platform/platform.h"

uint16_t opl_port = 0;
int16_t opl_present = 1;
char status_text[128] = "";

namespace {

const uint16_t DEFAULT_PORT = 0x388;

const uint8_t REG_TIMER1 = 0x02;
const uint8_t REG_TIMER_CONTROL = 0x04;
const uint8_t TIMER_MASK_BOTH = 0x60;
const uint8_t TIMER_RESET_FLAGS = 0x80;
const uint8_t TIMER_START_1_MASK_2 = 0x21;

const uint8_t STATUS_FLAGS = 0xE0;
const uint8_t STATUS_IRQ_AND_TIMER1 = 0xC0;

const uint16_t LAST_CLEARED_REGISTER = 0xF3;

// The recovery times: the YM3812 takes about 3.3 us after a register number
// and about 23 us after a value before it accepts the next write. A read of
// the status port takes at least one ISA bus cycle, so 6 and 35 reads cover
// them on any bus speed a PC with such a card runs at.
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
    opl_port = blaster_port > 0 ? static_cast<uint16_t>(blaster_port) : DEFAULT_PORT;

    opl_write(REG_TIMER_CONTROL, TIMER_MASK_BOTH);
    opl_write(REG_TIMER_CONTROL, TIMER_RESET_FLAGS);
    const uint8_t before = port_read(opl_port);
    opl_write(REG_TIMER1, 0xFF);
    opl_write(REG_TIMER_CONTROL, TIMER_START_1_MASK_2);
    probe_wait();
    const uint8_t after = port_read(opl_port);
    opl_write(REG_TIMER_CONTROL, TIMER_MASK_BOTH);
    opl_write(REG_TIMER_CONTROL, TIMER_RESET_FLAGS);

    const bool answered = (before & STATUS_FLAGS) == 0 && (after & STATUS_FLAGS) == STATUS_IRQ_AND_TIMER1;
    opl_present = answered ? 1 : 0;
    format_status(answered ? "OPL2 was detected at 0x" : "OPL2 not detected at 0x", opl_port);
    return opl_present;
}

int16_t opl_reset() {
    if (opl_present == 0) return 0;
    for (uint16_t reg = 0; reg <= LAST_CLEARED_REGISTER; ++reg) opl_write(reg, 0);
    return 1;
}
