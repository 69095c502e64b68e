#include "text/text_scan.h"

const char* scan_text = nullptr;
uint16_t scan_length = 0;

namespace {

// The second bytes of ä ö (C3 A4, C3 B6) and Ä Ö (C3 84, C3 96).
bool is_umlaut_second(uint8_t c) { return c == 0xA4 || c == 0xB6 || c == 0x84 || c == 0x96; }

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

char char_at(uint16_t at) { return at < scan_length ? scan_text[at] : 0; }

bool is_space_at(uint16_t at) {
    const char c = char_at(at);
    return c == ' ' || c == '\t' || c == '\n';
}

bool is_digit_at(uint16_t at) { return char_at(at) >= '0' && char_at(at) <= '9'; }

bool is_letter_at(uint16_t at) {
    const char c = char_at(at);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return static_cast<uint8_t>(c) == 0xC3 && is_umlaut_second(static_cast<uint8_t>(char_at(at + 1)));
}

bool is_upper_at(uint16_t at) {
    const char c = char_at(at);
    if (c >= 'A' && c <= 'Z') return true;
    const uint8_t second = static_cast<uint8_t>(char_at(at + 1));
    return static_cast<uint8_t>(c) == 0xC3 && (second == 0x84 || second == 0x96);
}

// ä ö Ä Ö are the letters beyond ASCII.
bool is_vowel_at(uint16_t at) {
    return is_ascii_vowel(char_at(at)) || (is_letter_at(at) && static_cast<uint8_t>(char_at(at)) >= 0x80);
}

bool is_quote_at(uint16_t at) { return char_at(at) == '"' || char_at(at) == '\''; }

uint16_t character_size_at(uint16_t at) {
    const uint8_t lead = static_cast<uint8_t>(char_at(at));
    if (lead < 0xC0) return 1;
    const uint16_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return at + size <= scan_length ? size : static_cast<uint16_t>(scan_length - at);
}

uint16_t digits_end(uint16_t at) {
    while (is_digit_at(at)) ++at;
    return at;
}

bool sentence_follows(uint16_t at) {
    while (is_closing_at(at)) ++at;
    if (at >= scan_length) return true;
    if (!is_space_at(at)) return false;
    while (is_space_at(at) || is_opening_at(at)) ++at;
    return at >= scan_length || is_upper_at(at) || is_digit_at(at) || char_at(at) == '-';
}
