// speak_line over any text, on the stored bank.
#include <cstdint>

#include "data/phoneme_bank.h"
#include "driver/core_state.h"
#include "fuzz_input.h"
#include "speech/line_speaker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    reset_core_state();
    const auto text = terminated_copy(data, size);
    load_phoneme_bank();
    speak_line(text.get());
    return 0;
}
