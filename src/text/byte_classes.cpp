/*
 * Works out the class bits of all 256 byte values at compile time, so a class test costs one
 * look-up.
 */
#include "text/byte_classes.h"

namespace {

constexpr bool is_spoken_mark(uint16_t c) {
    return c == '.' || c == ',' || c == ':' || c == ';' || c == '-' || c == '?' || c == '!';
}

// Judges each byte alone: an 84 passes whatever lead byte came before it.
constexpr bool is_umlaut_byte(uint16_t c) { return c == 0xC3 || c == 0x84 || c == 0x96 || c == 0xA4 || c == 0xB6; }

constexpr ByteClasses classify_bytes() {
    ByteClasses classes{};
    // A uint8_t counter would wrap from FF to 0 and never end the loop.
    for (uint16_t c = 0; c < 0x100; ++c) {
        uint8_t of = 0;
        if ((c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n') of = static_cast<uint8_t>(of | DECODED_AS_IT_IS);
        if ((c < 0x80 && c != '\n') || is_umlaut_byte(c)) of = static_cast<uint8_t>(of | OWN_PLAIN_FORM);
        if (is_ascii_letter(c) || c == ' ' || is_spoken_mark(c)) of = static_cast<uint8_t>(of | SPOKEN_AS_IT_IS);
        // So 'a' gets 7, TAB 3, LF 1 and C3 2.
        classes.of[c] = of;
    }
    return classes;
}

}  // namespace

// External despite constexpr, through the header's extern declaration.
constexpr ByteClasses BYTE_CLASSES = classify_bytes();
