#include "driver/prose_pauses.h"

#include "seam/platform.h"
#include "speech/line_speaker.h"
#include "text/byte_classes.h"

namespace {

// At --rate 100, beyond the phrase pause and the voice's release: a
// listener hears some 0.3 s of silence after a sentence, 0.4 s after a list
// item and 0.6 s at a paragraph break or after a heading (espeak-ng's
// longest pause is 0.57 s).
const uint16_t PAUSE_MS[] = {0, 150, 250, 450};

ProsePause owed = NO_PAUSE;

}  // namespace

void owe_pause(ProsePause pause) {
    if (pause > owed) owed = pause;
}

void speak_prose_sentence(const char* display_text) {
    if (owed != NO_PAUSE) wait_ms(PAUSE_MS[owed]);
    owed = NO_PAUSE;
    speak_line(display_text);
    const char* end = display_text;
    while (*end != 0) ++end;
    while (end > display_text && end[-1] == ' ') --end;
    if (end > display_text && is_sentence_mark(static_cast<uint8_t>(end[-1]))) owe_pause(SENTENCE_PAUSE);
}

void prose_pauses_reset() { owed = NO_PAUSE; }
