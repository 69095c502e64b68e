// The user's text in the letters and marks the reading rules know: Latin
// letters folded to the chip's alphabet (a-z, A-Z, ä ö Ä Ö), typographic
// quotes, dashes and spaces to their plain ASCII forms, the symbols of the
// word tables (€, °, §, ...) kept; every other character (other scripts,
// emoji, pictographs) left out, as a reader passes over it in silence.
#ifndef FM_LUKIJA_PLAIN_TEXT_H
#define FM_LUKIJA_PLAIN_TEXT_H

#include <cstdint>

// The most bytes that one character's plain form takes.
const uint16_t PLAIN_FORM_MAX = 4;

// Writes the plain form of code_point (not terminated) and returns its
// length, 0 for a character left out. ASCII stays as it is.
uint16_t plain_form(uint32_t code_point, char* out);

#endif
