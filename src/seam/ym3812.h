// The Yamaha YM3812 (OPL2) and the AdLib and Sound Blaster cards that carry
// it, as Yamaha and the cards' makers publish them: the one place for the
// chip's ports, registers, bit fields and timing. The driver, the emulated
// card, the real ports, the synthesis cores, the live output and the VGM log
// all take them from here. Freestanding: the DOS build includes it too.
//
// The chip has two ports: the address port (write: select a register; read:
// the status register) and the data port above it (write: the selected
// register's new value).
//
// Registers, as this program writes them and its emulator decodes them:
//
//   0x01        bit 5 wave-select enable; while clear every operator plays a sine
//   0x02        timer 1 preset; counts up every 80 us, flags its overflow past 0xFF
//   0x03        timer 2 preset; the same every 320 us
//   0x04        bit 7 reset the IRQ and both timer flags (the other bits are then ignored),
//               bit 6 mask timer 1, bit 5 mask timer 2, bit 1 start timer 2, bit 0 start timer 1
//   0x08        bit 6 note select: which F-number bit joins the key scale
//   0x20-0x35   bit 7 tremolo, bit 6 vibrato, bit 5 sustaining envelope,
//               bit 4 envelope scaling by key (KSR), bits 3-0 frequency multiple
//   0x40-0x55   bits 7-6 key-scale level, bits 5-0 total level (attenuation, 63 quietest)
//   0x60-0x75   bits 7-4 attack rate, bits 3-0 decay rate
//   0x80-0x95   bits 7-4 sustain level, bits 3-0 release rate
//   0xA0-0xA8   F-number bits 7-0
//   0xB0-0xB8   bit 5 key-on, bits 4-2 block, bits 1-0 F-number bits 9-8
//   0xBD        bit 7 tremolo depth, bit 6 vibrato depth, bit 5 rhythm mode,
//               bits 4-0 keys of bass drum, snare, tom-tom, cymbal, hi-hat
//   0xC0-0xC8   bits 3-1 feedback, bit 0 connection (0 FM, 1 additive)
//   0xE0-0xF5   bits 1-0 waveform (heard only while 0x01 bit 5 is set)
//
// Status register: bit 7 IRQ, bit 6 timer 1 flag, bit 5 timer 2 flag.
#ifndef FM_LUKIJA_YM3812_H
#define FM_LUKIJA_YM3812_H

#include <cstdint>

// The ports. An AdLib answers at 0x388. A Sound Blaster's base is set by
// jumpers, 0x210-0x280 over the models and 0x220 as shipped; a Pro or 16
// has its FM ports at the base and again 8 above it, a 2.0 only 8 above it
// (and at 0x388).
constexpr uint16_t ADLIB_PORT = 0x388;
constexpr uint16_t FIRST_BLASTER_BASE = 0x210;
constexpr uint16_t LAST_BLASTER_BASE = 0x280;
constexpr uint16_t BLASTER_BASE_STEP = 0x10;
constexpr uint16_t FACTORY_BLASTER_BASE = 0x220;
constexpr uint16_t BLASTER_FM_MIRROR = 8;  // the FM ports again, above the base

// The clock: 3.579545 MHz, the NTSC colour-burst frequency, from a crystal
// on the card. The chip makes one sample every 72 clocks.
constexpr uint32_t CLOCK_HZ = 3579545;
constexpr uint32_t SAMPLE_RATE_HZ = 49716;
static_assert((CLOCK_HZ + 36) / 72 == SAMPLE_RATE_HZ, "one sample every 72 clocks");

// The recovery times: the chip takes 12 clocks (about 3.3 us) after a
// register number and 84 clocks (about 23 us) after a value before it
// accepts the next write; here rounded up to whole nanoseconds.
constexpr uint32_t ADDRESS_RECOVERY_NS = (12 * 1000000000ull + CLOCK_HZ - 1) / CLOCK_HZ;
constexpr uint32_t DATA_RECOVERY_NS = (84 * 1000000000ull + CLOCK_HZ - 1) / CLOCK_HZ;

// The status register. A YM3812 reads 0b11 in bits 2-1 (an OPL3 reads 0
// there).
constexpr uint8_t STATUS_IRQ = 0x80;
constexpr uint8_t STATUS_TIMER1 = 0x40;
constexpr uint8_t STATUS_TIMER2 = 0x20;
constexpr uint8_t STATUS_FLAGS = STATUS_IRQ | STATUS_TIMER1 | STATUS_TIMER2;
constexpr uint8_t STATUS_IDLE_BITS = 0x06;

// Registers of the whole chip. The chip has no register 0x00: only the
// driver's clear of the register file, which begins there, writes it.
constexpr uint8_t REG_FIRST_CLEARED = 0x00;
constexpr uint8_t REG_TEST = 0x01;
constexpr uint8_t WAVE_SELECT_ENABLE = 0x20;

constexpr uint8_t REG_TIMER1 = 0x02;
constexpr uint8_t REG_TIMER2 = 0x03;
constexpr uint32_t TIMER1_TICK_NS = 80000;
constexpr uint32_t TIMER2_TICK_NS = 320000;
// How long the platforms' probe_wait lasts where it is theirs to choose (the
// emulated card's clock, a real card reached from Linux): longer than one
// tick of timer 1, as the probe's counted loop is on any PC that has such a
// card.
constexpr uint32_t PROBE_WAIT_NS = 100000;

constexpr uint8_t REG_TIMER_CONTROL = 0x04;
constexpr uint8_t TIMER_RESET_FLAGS = 0x80;
constexpr uint8_t TIMER1_MASK = 0x40;
constexpr uint8_t TIMER2_MASK = 0x20;
constexpr uint8_t TIMER2_START = 0x02;
constexpr uint8_t TIMER1_START = 0x01;

constexpr uint8_t REG_NOTE_SELECT = 0x08;
constexpr uint8_t NOTE_SELECT = 0x40;

constexpr uint8_t REG_RHYTHM = 0xBD;
constexpr uint8_t TREMOLO_DEPTH = 0x80;
constexpr uint8_t VIBRATO_DEPTH = 0x40;
constexpr uint8_t RHYTHM_MODE = 0x20;
constexpr uint8_t KEY_BASS_DRUM = 0x10;
constexpr uint8_t KEY_SNARE = 0x08;
constexpr uint8_t KEY_TOM_TOM = 0x04;
constexpr uint8_t KEY_CYMBAL = 0x02;
constexpr uint8_t KEY_HI_HAT = 0x01;
constexpr uint8_t RHYTHM_KEY_BITS = KEY_BASS_DRUM | KEY_SNARE | KEY_TOM_TOM | KEY_CYMBAL | KEY_HI_HAT;

// Operator registers: a group's base plus an operator's offset, 0x00-0x15.
constexpr uint8_t OPERATOR_GROUP_BITS = 0xE0;
constexpr uint8_t OPERATOR_OFFSET_BITS = 0x1F;

constexpr uint8_t REG_CHARACTER = 0x20;
constexpr uint8_t TREMOLO = 0x80;
constexpr uint8_t VIBRATO = 0x40;
constexpr uint8_t SUSTAINING = 0x20;
constexpr uint8_t KEY_SCALE_RATE = 0x10;
constexpr uint8_t MULTIPLE_BITS = 0x0F;

constexpr uint8_t REG_SCALE_LEVEL = 0x40;
constexpr uint8_t KEY_SCALE_LEVEL_BITS = 0xC0;
constexpr uint8_t TOTAL_LEVEL_BITS = 0x3F;

constexpr uint8_t REG_ATTACK_DECAY = 0x60;
constexpr uint8_t ATTACK_RATE_BITS = 0xF0;
constexpr uint8_t DECAY_RATE_BITS = 0x0F;

constexpr uint8_t REG_SUSTAIN_RELEASE = 0x80;
constexpr uint8_t SUSTAIN_LEVEL_BITS = 0xF0;
constexpr uint8_t RELEASE_RATE_BITS = 0x0F;

constexpr uint8_t REG_WAVE = 0xE0;
constexpr uint8_t REG_WAVE_LAST = 0xF5;
constexpr uint8_t WAVE_BITS = 0x03;

// Channel registers: a group's base plus the channel, 0-8.
constexpr uint8_t CHANNEL_GROUP_BITS = 0xF0;
constexpr uint8_t CHANNEL_BITS = 0x0F;

constexpr uint8_t REG_FNUM_LOW = 0xA0;

constexpr uint8_t REG_KEY_BLOCK_FNUM = 0xB0;
constexpr uint8_t KEY_ON = 0x20;
constexpr uint8_t BLOCK_BITS = 0x1C;
constexpr uint8_t FNUM_HIGH_BITS = 0x03;

constexpr uint8_t REG_FEEDBACK_CONNECTION = 0xC0;
constexpr uint8_t FEEDBACK_BITS = 0x0E;
constexpr uint8_t ADDITIVE = 0x01;

// The nine melodic channels and their operators. The offsets are not evenly
// spaced: channels 0-2, 3-5 and 6-8 each take a block of 8 offsets, of which
// the last two stay unused. Each channel's carrier is 3 above its modulator.
constexpr int CHANNEL_COUNT = 9;
inline constexpr uint8_t operator_offsets[CHANNEL_COUNT] = {0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12};
constexpr uint8_t CARRIER_OFFSET = 3;

// The field under mask in a register's value, shifted down to bit 0.
constexpr uint8_t field_of(uint8_t value, uint8_t mask) {
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    return static_cast<uint8_t>((value & mask) >> shift);
}

// A field's value moved into place under mask; bits that do not fit the
// field are dropped.
constexpr uint8_t to_field(uint8_t mask, uint32_t value) {
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    return static_cast<uint8_t>((value << shift) & mask);
}

#endif
