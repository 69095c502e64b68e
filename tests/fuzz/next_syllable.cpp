// next_syllable over any text: each syllable is the bytes just behind the
// cursor, at most SYLLABLE_MAX of them, and the walk ends on the terminator.
#include <cstdint>
#include <cstring>

#include "driver/core_state.h"
#include "fuzz_input.h"
#include "speech/syllabifier.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    reset_core_state();
    const auto text = terminated_copy(data, size);
    const char* const end = text.get() + std::strlen(text.get());
    const char* cursor = text.get();
    for (;;) {
        const char* const before = cursor;
        const char* const syllable = next_syllable(cursor);
        const size_t length = std::strlen(syllable);
        check(cursor >= before && cursor <= end, "the cursor moves forward inside the text");
        if (length == 0) break;
        check(length <= SYLLABLE_MAX, "a syllable fits its buffer");
        check(static_cast<size_t>(cursor - before) >= length && std::memcmp(cursor - length, syllable, length) == 0,
              "the syllable is the bytes behind the cursor");
    }
    check(cursor == end, "the walk ends on the terminator");
    return 0;
}
