// The letter classes of the speech, in the display encoding (code page 437
// upper case: Ä is 0x8E, Ö is 0x99). Each class is a zero-terminated list of
// its members.
#ifndef FM_LUKIJA_LETTER_CLASSES_H
#define FM_LUKIJA_LETTER_CLASSES_H

#include <cstdint>

// The display encoding's letters beyond ASCII: Ä and Ö of the classes, and
// the small ä and ö of code page 437 that the upper-casing turns into them.
const uint8_t DISPLAY_CAPITAL_A_UMLAUT = 0x8E;
const uint8_t DISPLAY_CAPITAL_O_UMLAUT = 0x99;
const uint8_t DISPLAY_SMALL_A_UMLAUT = 0x84;
const uint8_t DISPLAY_SMALL_O_UMLAUT = 0x94;

extern const char LETTERS[29];      // A-Z, Ä, Ö
extern const char VOWELS[9];        // A E I O U Y Ä Ö
extern const char CONSONANTS[21];   // the letters that are not vowels
extern const char PUNCTUATION[10];  // the marks that end a phrase, CR and LF among them
extern const char PLOSIVES[8];      // sounded as a short burst
extern const char GEMINATES[10];    // doubled, heard as a closure before the last copy

// The byte at at, as the classes take it.
inline uint8_t byte_at(const char* at) { return static_cast<uint8_t>(*at); }

// Whether c is one of the class's members. The terminator belongs to every
// class: the end of a text ends a phrase, counts as a vowel behind a letter
// and stops the skip to the next syllable.
bool in_class(const char* letter_class, uint8_t c);

// in_class(PUNCTUATION, c).
bool is_punctuation(uint8_t c);

#endif
