#include "speech/line_speaker.h"

#include "seam/platform.h"
#include "speech/letter_classes.h"
#include "speech/phoneme_player.h"
#include "speech/syllabifier.h"

char speech_text[SPEECH_TEXT_SIZE] = "";

namespace {

const uint8_t LATIN1_SMALL_A_UMLAUT = 0xE4;
const uint8_t LATIN1_CAPITAL_A_UMLAUT = 0xC4;
const uint8_t LATIN1_SMALL_O_UMLAUT = 0xF6;
const uint8_t ISO646_FI_SMALL_A_UMLAUT = 0x7B;
const uint8_t ISO646_FI_SMALL_O_UMLAUT = 0x7C;

// A phoneme string is the pitch digit, the syllable and the terminator; the
// bytes behind it are room for the player's rewrites of X and Z.
const uint16_t PHONEME_BUFFER_SIZE = 64;
const int16_t PHONEME_ROOM = 31;
const int16_t PHRASE_PAUSE_UNITS = 140;

// speech_text := the line in upper case, its double quotes left out, cut to
// the buffer.
void copy_in_upper_case(const char* text) {
    uint16_t length = 0;
    for (; *text != 0 && length < SPEECH_TEXT_SIZE - 1; ++text)
        if (*text != '"') speech_text[length++] = static_cast<char>(to_upper_fi(static_cast<uint8_t>(*text)));
    speech_text[length] = 0;
}

}  // namespace

uint8_t to_upper_fi(uint8_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 0x20);
    switch (c) {
    case DISPLAY_SMALL_A_UMLAUT:
    case LATIN1_SMALL_A_UMLAUT:
    case LATIN1_CAPITAL_A_UMLAUT:
    case ISO646_FI_SMALL_A_UMLAUT:
        return DISPLAY_CAPITAL_A_UMLAUT;
    case DISPLAY_SMALL_O_UMLAUT:
    case LATIN1_SMALL_O_UMLAUT:
    case ISO646_FI_SMALL_O_UMLAUT:
        return DISPLAY_CAPITAL_O_UMLAUT;
    default:
        return c;
    }
}

void speak_line(const char* text) {
    copy_in_upper_case(text);
    const char* cursor = speech_text;
    char phonemes[PHONEME_BUFFER_SIZE];
    for (;;) {
        const char* syllable = next_syllable(cursor);
        if (*syllable == 0) break;

        // The character behind the syllable tells the boundary.
        const uint8_t behind = static_cast<uint8_t>(*cursor);
        const bool word_end = behind == ' ';
        const bool phrase_end = !word_end && is_punctuation(behind);

        phonemes[0] = phrase_end ? '6' : '7';
        uint16_t length = 1;
        while (*syllable != 0) phonemes[length++] = *syllable++;
        phonemes[length] = 0;
        speak_phonemes(phonemes, PHONEME_ROOM);

        if (phrase_end) {
            stdout_print(" -");
            wait_units(PHRASE_PAUSE_UNITS);
        }
        if (word_end || phrase_end) console_put(' ');
    }
    stdout_print("\n");
}
