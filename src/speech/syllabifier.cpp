#include "speech/syllabifier.h"

#include "speech/letter_classes.h"

char syllable_buffer[SYLLABLE_MAX + 1] = "";

namespace {

// Appends the character at the cursor and moves past it; false, taking
// nothing, when the buffer is full.
bool take(const char*& cursor, uint16_t& length) {
    if (length == SYLLABLE_MAX) return false;
    syllable_buffer[length++] = *cursor++;
    return true;
}

// The syllable's length. The terminator is never taken: the class tests
// count it as a consonant and as a vowel, so every place that could meet it
// checks for it first. Reading the character after the cursor is safe
// wherever the cursor is not on the terminator.
uint16_t walk_syllable(const char*& cursor) {
    uint16_t length = 0;
    while (!in_class(LETTERS, byte_at(cursor))) ++cursor;
    if (*cursor == 0) return length;

    // At most one consonant opens a syllable.
    if (in_class(CONSONANTS, byte_at(cursor))) take(cursor, length);
    if (!in_class(VOWELS, byte_at(cursor))) return length;

    int16_t vowel_run = 0;
    for (;;) {
        // The nucleus: a third vowel in a row opens the next syllable.
        if (++vowel_run == 3 || *cursor == 0 || !take(cursor, length)) return length;

        const uint8_t c = byte_at(cursor);
        if (c == 0) return length;
        if (in_class(VOWELS, c)) continue;
        if (!in_class(CONSONANTS, c)) return length;

        // A consonant before a vowel opens the next syllable; otherwise it
        // closes this one, and while a consonant follows after the next
        // character, that character is taken too, whatever it is (a space
        // travels into the syllable this way).
        vowel_run = 0;
        if (in_class(VOWELS, byte_at(cursor + 1)) || !take(cursor, length)) return length;
        if (is_punctuation(byte_at(cursor)) || !in_class(CONSONANTS, byte_at(cursor + 1))) return length;
    }
}

}  // namespace

const char* next_syllable(const char*& cursor) {
    syllable_buffer[walk_syllable(cursor)] = 0;
    return syllable_buffer;
}
