// speak_phonemes as the line speaker calls it, in a 64-byte buffer with room
// 31, on the stored bank: any string of up to 63 bytes, and whatever bytes
// follow its terminator. A string whose length plus its X and Z exceeds the
// room must leave the buffer as much alone as one that fits: nothing past
// offset 31 or past the terminator, whichever is later, changes, and the
// string still ends there.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "data/phoneme_bank.h"
#include "driver/core_state.h"
#include "fuzz_input.h"
#include "speech/phoneme_player.h"

namespace {

const size_t BUFFER_SIZE = 64;
const int16_t ROOM = 31;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    reset_core_state();
    std::unique_ptr<char[]> buffer(new char[BUFFER_SIZE]());
    std::memcpy(buffer.get(), data, std::min(size, BUFFER_SIZE - 1));
    char before[BUFFER_SIZE];
    std::memcpy(before, buffer.get(), BUFFER_SIZE);
    const size_t kept_from = std::max<size_t>(ROOM, std::strlen(buffer.get())) + 1;

    load_phoneme_bank();
    speak_phonemes(buffer.get(), ROOM);
    check(std::memchr(buffer.get(), 0, kept_from) != nullptr, "the string ends inside its room");
    check(std::memcmp(buffer.get() + kept_from, before + kept_from, BUFFER_SIZE - kept_from) == 0,
          "nothing past the room changes");
    return 0;
}
