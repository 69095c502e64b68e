/*
 * Holds the shared text and length that the tests read, and the scans that need more than one
 * look. Positions are bytes, not characters. The loops stop at the text's end because char_at
 * gives 0 there, which is no space, quote or bracket.
 */
#include "text/text_scan.h"

const char* scan_text = nullptr;
uint16_t scan_length = 0;

namespace {

bool is_ascii_vowel(char c) {
    switch (c) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'Y':
        return true;
    default:
        return false;
    }
}

bool is_closing_at(uint16_t at) {
    const char c = char_at(at);
    return is_quote_at(at) || c == ')' || c == ']' || c == '}';
}

bool is_opening_at(uint16_t at) {
    const char c = char_at(at);
    return is_quote_at(at) || c == '(' || c == '[' || c == '{';
}

}  // namespace

// ä ö Ä Ö are the letters beyond ASCII.
bool is_vowel_at(uint16_t at) {
    return is_ascii_vowel(char_at(at)) || (is_letter_at(at) && static_cast<uint8_t>(char_at(at)) >= 0x80);
}

uint16_t character_size_at(uint16_t at) {
    const uint8_t lead = static_cast<uint8_t>(char_at(at));
    // A stray continuation byte or an invalid lead counts as one byte, so a caller that steps by
    // this size always moves on.
    if (lead < 0xC0 || lead >= 0xF8) return 1;
    const uint16_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    uint16_t length = 1;
    while (length < size && (static_cast<uint8_t>(char_at(at + length)) & 0xC0) == 0x80) ++length;
    return length;
}

bool sentence_follows(uint16_t at) {
    while (is_closing_at(at)) ++at;
    if (at >= scan_length) return true;
    // In 3.5 the 5 stands right after the full stop, so no sentence ends there.
    if (!is_space_at(at)) return false;
    while (is_space_at(at) || is_opening_at(at)) ++at;
    return at >= scan_length || is_upper_at(at) || is_digit_at(at) || char_at(at) == '-';
}
