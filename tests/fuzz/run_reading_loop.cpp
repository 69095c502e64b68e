// The reading loop over any bytes as the user's text, handed over by
// text_read in chunks of the size the first byte gives: the text is read to
// its end, and every line the text layer hands to the line speaker fits it
// and holds only letters, spaces and marks; the line speaker then speaks it.
#include <cstdint>
#include <cstring>

#include "data/phoneme_bank.h"
#include "driver/core_state.h"
#include "driver/reading_loop.h"
#include "fuzz_input.h"
#include "fuzz_platform.h"
#include "speech/line_speaker.h"
#include "text/sentence_lines.h"

namespace {

void check_and_speak(const char* display_text) {
    const size_t length = std::strlen(display_text);
    check(length <= SPOKEN_LINE_MAX, "a line fits the line speaker");
    for (size_t i = 0; i < length; ++i) {
        const uint8_t c = uint8_t(display_text[i]);
        const bool letter =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == 0x84 || c == 0x94 || c == 0x8E || c == 0x99;
        check(letter || std::strchr(" .,:;-?!", c) != nullptr, "only letters, spaces and marks reach the speaker");
    }
    speak_line(display_text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    reset_core_state();
    fuzz_text_chunk = data[0] + 1u;
    fuzz_text = reinterpret_cast<const char*>(data + 1);
    fuzz_text_size = size - 1;
    line_speaker = check_and_speak;
    run_reading_loop(USER_TEXT);
    check(fuzz_text_size == 0, "the text is read to its end");
    return 0;
}
