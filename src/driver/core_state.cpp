#include "driver/core_state.h"

#include <cstddef>

#include "data/phoneme_bank.h"
#include "driver/blaster.h"
#include "driver/prose_pauses.h"
#include "driver/reading_loop.h"
#include "opl/opl_chip.h"
#include "speech/line_speaker.h"
#include "speech/syllabifier.h"
#include "text/line_input.h"
#include "text/normaliser_output.h"
#include "text/paragraph_window.h"
#include "text/text_scan.h"

namespace {

// Every element as the zero-initialised start leaves it, not only the
// first: nothing of a buffer's last text outlives the reset.
template <typename Element, size_t COUNT>
void clear(Element (&array)[COUNT]) {
    for (Element& element : array) element = Element{};
}

}  // namespace

// Every mutable global of the core, layer by layer: driver, text, speech,
// opl, data. The text layer's modules keep theirs to themselves and reset
// them whole.
void reset_core_state() {
    blaster_port = 0;
    text_source = STORED_BOOK;
    text_cursor = nullptr;
    clear(line_text);
    line_text_length = 0;
    clear(verse_text);
    start_chapter = 0;
    start_verse = 0;
    start_found = START_FOUND;
    prose_pauses_reset();

    line_input_start();
    scan_text = nullptr;
    scan_length = 0;
    output_reset();
    paragraph_window_reset();

    clear(speech_text);
    clear(syllable_buffer);

    opl_port = 0;
    opl_present = 1;
    clear(status_text);

    clear(phoneme_slots);
}
