// speak_line over any text, on the stored bank.
#include <cstdint>

#include "data/phoneme_bank.h"
#include "fuzz_input.h"
#include "speech/line_speaker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = terminated_copy(data, size);
    load_phoneme_bank();
    speak_line(text.get());
    return 0;
}
