#include "opl/opl_voice.h"

#include "data/phoneme_bank.h"
#include "opl/opl_chip.h"
#include "seam/ym3812.h"

namespace {

// The F-number field holds 10 bits, up to 1023, but a frequency is halved
// into the next block from 512 up: the F-number keeps at most 9 significant
// bits and its bit 9 is never set, as the reading's register writes have
// always had it.
const uint32_t FNUM_MAX = 511;

bool valid_channel(int16_t channel) { return channel >= 0 && channel < CHANNEL_COUNT; }

const PhonemeRecord* record_in(uint16_t slot) { return slot < PHONEME_SLOT_COUNT ? phoneme_slots[slot] : nullptr; }

uint8_t scaled_level(uint8_t scale_level, int16_t volume) {
    const int16_t level = scale_level & TOTAL_LEVEL_BITS;
    const int16_t scaled = static_cast<int16_t>((63 - level) * volume / 63);
    return static_cast<uint8_t>((scale_level & KEY_SCALE_LEVEL_BITS) | (63 - scaled));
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
    opl_write(REG_CHARACTER + CARRIER_OFFSET + op, record->car_character);
    opl_write(REG_ATTACK_DECAY + CARRIER_OFFSET + op, record->car_attack_decay);
    opl_write(REG_SUSTAIN_RELEASE + CARRIER_OFFSET + op, record->car_sustain_release);
    opl_write(REG_WAVE + CARRIER_OFFSET + op, record->car_wave & WAVE_BITS);
    opl_write(REG_FEEDBACK_CONNECTION + channel, record->feedback_connection);
}

void opl_set_volume(int16_t channel, uint16_t slot, int16_t volume) {
    const PhonemeRecord* record = record_in(slot);
    if (!valid_channel(channel) || record == nullptr) return;
    const uint8_t op = operator_offsets[channel];
    opl_write(REG_SCALE_LEVEL + op, scaled_level(record->mod_scale_level, volume));
    opl_write(REG_SCALE_LEVEL + CARRIER_OFFSET + op, scaled_level(record->car_scale_level, volume));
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
    opl_write(REG_KEY_BLOCK_FNUM + channel,
              static_cast<uint16_t>(KEY_ON | to_field(BLOCK_BITS, block) | to_field(FNUM_HIGH_BITS, frequency >> 8)));
}

void opl_note_off(int16_t channel) {
    if (!valid_channel(channel)) return;
    opl_write(REG_KEY_BLOCK_FNUM + channel, 0);
}
