// The FM phoneme instruments: one 16-byte record per letter, filed by key.
#ifndef FM_LUKIJA_PHONEME_BANK_H
#define FM_LUKIJA_PHONEME_BANK_H

#include <cstddef>
#include <cstdint>

// One instrument as stored; each operator field feeds one chip register.
struct PhonemeRecord {
    uint8_t unused_0;
    uint8_t mod_character;        // 0x20 + op
    uint8_t car_character;        // 0x23 + op
    uint8_t mod_scale_level;      // 0x40 + op, total level scaled by the volume
    uint8_t car_scale_level;      // 0x43 + op
    uint8_t mod_attack_decay;     // 0x60 + op
    uint8_t car_attack_decay;     // 0x63 + op
    uint8_t mod_sustain_release;  // 0x80 + op
    uint8_t car_sustain_release;  // 0x83 + op
    uint8_t mod_wave;             // 0xE0 + op, bits 1-0 only
    uint8_t car_wave;             // 0xE3 + op, bits 1-0 only
    uint8_t feedback_connection;  // 0xC0 + channel, whole
    uint8_t unused_12;
    uint8_t base_rate_low;  // little-endian unsigned 16-bit: 8363 plays the voice's pitch
    uint8_t base_rate_high;
    uint8_t key;  // the byte (display encoding) the record is filed under
};
static_assert(sizeof(PhonemeRecord) == 16, "a record is 16 bytes");

inline uint16_t base_rate(const PhonemeRecord& record) {
    return static_cast<uint16_t>(record.base_rate_low | record.base_rate_high << 8);
}

// One slot per key byte from 'A' to 0xFF, indexed by key - 'A'.
const uint16_t PHONEME_SLOT_COUNT = 191;

// Each filled slot refers to a record inside the bank's bytes; the rest are
// nullptr. Filled by load_phoneme_bank and read-only afterwards.
extern const PhonemeRecord* phoneme_slots[PHONEME_SLOT_COUNT];

// The stored bank in the PhonemeBank layout: 10-byte header, 27 records.
const size_t STORED_BANK_SIZE = 442;
extern const uint8_t STORED_BANK[STORED_BANK_SIZE];

// Files every record of the stored bank under its key.
void load_phoneme_bank();

// The bank walk over any bytes in the PhonemeBank layout (an optional name,
// the header, extra bytes, the records). Files nothing that would reach past
// bank + size.
void load_phoneme_bank_from(const uint8_t* bank, size_t size);

#endif
