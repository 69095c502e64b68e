// The bank walk over any bytes, in a heap block of exactly their size: every
// record it files lies whole inside the bytes, in the slot of its key. Then
// every key byte is sounded with what was filed, as the phoneme player
// sounds it.
#include <cstdint>
#include <cstring>
#include <memory>

#include "data/phoneme_bank.h"
#include "driver/core_state.h"
#include "fuzz_input.h"
#include "speech/phoneme_player.h"

namespace {

const uint8_t FIRST_KEY = 'A';
const size_t KEY_COUNT = 0x100 - FIRST_KEY;

void sound_every_key() {
    char keys[KEY_COUNT + 1];
    for (size_t i = 0; i < KEY_COUNT; ++i) keys[i] = static_cast<char>(FIRST_KEY + i);
    keys[KEY_COUNT] = 0;
    // Room 0: X and Z are sounded as themselves, with whatever was filed.
    speak_phonemes(keys, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    reset_core_state();
    std::unique_ptr<uint8_t[]> bank(new uint8_t[size]);
    std::memcpy(bank.get(), data, size);
    const uintptr_t first = reinterpret_cast<uintptr_t>(bank.get());

    load_phoneme_bank_from(bank.get(), size);
    for (size_t slot = 0; slot < PHONEME_SLOT_COUNT; ++slot) {
        const PhonemeRecord* record = phoneme_slots[slot];
        if (record == nullptr) continue;
        const uintptr_t at = reinterpret_cast<uintptr_t>(record);
        check(at >= first && at + sizeof(PhonemeRecord) <= first + size, "a filed record lies inside the bank");
        check(record->key == FIRST_KEY + slot, "a record is filed under its key");
    }
    sound_every_key();
    return 0;
}
