/*
 * Fills phoneme_slots with pointers to a bank's records, indexed by key from 'A' up, after
 * stepping over an optional name and the header. Nothing is copied, so the bank must outlive the
 * slots.
 */
#include "data/phoneme_bank.h"

const PhonemeRecord* phoneme_slots[PHONEME_SLOT_COUNT] = {};

namespace {

const size_t HEADER_SIZE = 10;
const size_t RECORD_SIZE = 16;
const uint8_t FIRST_KEY = 'A';

}  // namespace

void load_phoneme_bank_from(const uint8_t* bank, size_t size) {
    size_t at = 0;
    // A byte 1 above 2 cannot be a header's byte 1, so the bank opens with
    // a zero-terminated name.
    if (size > 1 && bank[1] > 2) {
        while (at < size && bank[at] != 0) ++at;
        ++at;
    }
    // Testing at > size first keeps the subtraction from wrapping, as when an unterminated name
    // leaves at one past size.
    if (at > size || size - at < HEADER_SIZE) return;
    const uint8_t* header = bank + at;
    const uint16_t record_count = static_cast<uint16_t>(header[2] | header[3] << 8);
    at += HEADER_SIZE + header[0];

    for (uint16_t i = 0; i < record_count; ++i, at += RECORD_SIZE) {
        if (at > size || size - at < RECORD_SIZE) return;
        const PhonemeRecord* record = reinterpret_cast<const PhonemeRecord*>(bank + at);
        // Of two records with one key, the later wins.
        if (record->key >= FIRST_KEY) phoneme_slots[record->key - FIRST_KEY] = record;
    }
}

void load_phoneme_bank() { load_phoneme_bank_from(STORED_BANK, STORED_BANK_SIZE); }
