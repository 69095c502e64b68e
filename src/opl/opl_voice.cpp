#include "opl/opl_voice.h"

#include "data/phoneme_bank.h"
#include "opl/opl_chip.h"

// The operators of a channel are not evenly spaced in the register file:
// channels 0-2, 3-5 and 6-8 each occupy a block of 8 offsets, of which the
// last two stay unused.
const uint8_t operator_offsets[9] = {0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12};

namespace {

const uint8_t CARRIER = 3;
const uint8_t REG_CHARACTER = 0x20;
const uint8_t REG_SCALE_LEVEL = 0x40;
const uint8_t REG_ATTACK_DECAY = 0x60;
const uint8_t REG_SUSTAIN_RELEASE = 0x80;
const uint8_t REG_FNUM_LOW = 0xA0;
const uint8_t REG_KEY_BLOCK_FNUM = 0xB0;
const uint8_t REG_FEEDBACK_CONNECTION = 0xC0;
const uint8_t REG_WAVE = 0xE0;

const uint8_t KEY_ON = 0x20;
const uint8_t WAVE_BITS = 0x03;
const uint8_t KEY_SCALE_BITS = 0xC0;
const uint8_t TOTAL_LEVEL_BITS = 0x3F;
const uint32_t FNUM_MAX = 511;

bool valid_channel(int16_t channel) { return channel >= 0 && channel < 9; }

const PhonemeRecord* record_in(uint16_t slot) { return slot < PHONEME_SLOT_COUNT ? phoneme_slots[slot] : nullptr; }

uint8_t scaled_level(uint8_t scale_level, int16_t volume) {
    const int16_t level = scale_level & TOTAL_LEVEL_BITS;
    const int16_t scaled = static_cast<int16_t>((63 - level) * volume / 63);
    return static_cast<uint8_t>((scale_level & KEY_SCALE_BITS) | (63 - scaled));
}

}  // namespace

void opl_set_instrument(int16_t channel, uint16_t slot) {
    const PhonemeRecord* record = record_in(slot);
    if (!valid_channel(channel) || record == nullptr) return;
    const uint8_t op = operator_offsets[channel];
    opl_write(REG_CHARACTER + op, record->mod_character);
    opl_write(REG_ATTACK_DECAY + op, record->mod_attack_decay);
    opl_write(REG_SUSTAIN_RELEASE + op, record->mod_sustain_release);
    opl_write(REG_WAVE + op, record->mod_wave & WAVE_BITS);
    opl_write(REG_CHARACTER + CARRIER + op, record->car_character);
    opl_write(REG_ATTACK_DECAY + CARRIER + op, record->car_attack_decay);
    opl_write(REG_SUSTAIN_RELEASE + CARRIER + op, record->car_sustain_release);
    opl_write(REG_WAVE + CARRIER + op, record->car_wave & WAVE_BITS);
    opl_write(REG_FEEDBACK_CONNECTION + channel, record->feedback_connection);
}

void opl_set_volume(int16_t channel, uint16_t slot, int16_t volume) {
    const PhonemeRecord* record = record_in(slot);
    if (!valid_channel(channel) || record == nullptr) return;
    const uint8_t op = operator_offsets[channel];
    opl_write(REG_SCALE_LEVEL + op, scaled_level(record->mod_scale_level, volume));
    opl_write(REG_SCALE_LEVEL + CARRIER + op, scaled_level(record->car_scale_level, volume));
}

void opl_note_on(int16_t channel, uint32_t frequency) {
    if (!valid_channel(channel)) return;
    // Each halving of the F-number is one octave step of the block, so the
    // sounded pitch stays frequency x 2^block units of rate / 2^20.
    uint16_t block = 0;
    while (frequency > FNUM_MAX) {
        frequency >>= 1;
        ++block;
    }
    opl_write(REG_FNUM_LOW + channel, static_cast<uint16_t>(frequency & 0xFF));
    opl_write(REG_KEY_BLOCK_FNUM + channel, static_cast<uint16_t>(KEY_ON | (block & 7) << 2 | (frequency >> 8 & 3)));
}

void opl_note_off(int16_t channel) {
    if (!valid_channel(channel)) return;
    opl_write(REG_KEY_BLOCK_FNUM + channel, 0);
}
