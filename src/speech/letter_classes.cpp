/*
 * Keeps the member lists and the linear scan that tests one byte against a list.
 */
#include "speech/letter_classes.h"

const char LETTERS[29] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x8E\x99";
const char VOWELS[9] = "AEIOUY\x8E\x99";
const char CONSONANTS[21] = "BCDFGHJKLMNPQRSTVWXZ";
const char PUNCTUATION[10] = ".,:;-\r\n?!";
const char PLOSIVES[8] = "BDGKPQT";
const char GEMINATES[10] = "BDGKPQTXZ";

bool in_class(const char* letter_class, uint8_t c) {
    if (c == 0) return true;
    // The cast matters where char is signed: 0x8E would read as -114 and never equal c.
    for (const char* member = letter_class; *member != 0; ++member)
        if (static_cast<uint8_t>(*member) == c) return true;
    return false;
}

bool is_punctuation(uint8_t c) { return in_class(PUNCTUATION, c); }
