// The user's text in the letters and marks the reading rules know: Latin
// letters folded to the chip's alphabet (a-z, A-Z, ä ö Ä Ö), typographic
// quotes, dashes and spaces to their plain ASCII forms, the symbols of the
// word tables (€, °, §, ...) kept; every other character (other scripts,
// emoji, pictographs) left out, as a reader passes over it in silence.
#ifndef FM_LUKIJA_FOLDED_TEXT_H
#define FM_LUKIJA_FOLDED_TEXT_H

#include <cstdint>

// The most bytes that one character's plain form takes.
const uint16_t PLAIN_FORM_MAX = 4;

// Whether the UTF-8 character at text is ä ö Ä Ö (C3 A4, C3 B6, C3 84, C3
// 96), the letters beyond ASCII that the plain text keeps as they are.
inline bool is_plain_umlaut(const char* text) {
    if (static_cast<uint8_t>(text[0]) != 0xC3) return false;
    const uint8_t second = static_cast<uint8_t>(text[1]);
    return second == 0xA4 || second == 0xB6 || second == 0x84 || second == 0x96;
}

// Writes the plain form of code_point (not terminated) and returns its
// length, 0 for a character left out. ASCII stays as it is.
uint16_t plain_form(uint32_t code_point, char* out);

#endif
