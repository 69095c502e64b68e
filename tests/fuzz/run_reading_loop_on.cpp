// The reading loop over any text block: with no key pressed it reads the
// block to its terminator.
#include <cstdint>
#include <cstring>

#include "driver/core_state.h"
#include "driver/reading_loop.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    reset_core_state();
    const auto text = terminated_copy(data, size);
    run_reading_loop_on(text.get());
    check(text_cursor == text.get() + std::strlen(text.get()), "the reading ends on the terminator");
    return 0;
}
