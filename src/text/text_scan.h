// The text the normaliser reads and the tests its rules make on it. Every
// test is false past the text's end, so the rules may look ahead freely.
#ifndef FM_LUKIJA_TEXT_SCAN_H
#define FM_LUKIJA_TEXT_SCAN_H

#include <cstdint>

#include "text/byte_classes.h"
#include "text/folded_text.h"

extern const char* scan_text;
extern uint16_t scan_length;

// 0 past the end.
inline char char_at(uint16_t at) { return at < scan_length ? scan_text[at] : 0; }

// The text from at on.
inline const char* at_text(uint16_t at) { return scan_text + at; }

inline bool is_space_at(uint16_t at) {
    const char c = char_at(at);
    return c == ' ' || c == '\t' || c == '\n';
}

inline bool is_digit_at(uint16_t at) { return char_at(at) >= '0' && char_at(at) <= '9'; }

// a-z, A-Z, or the first byte of ä ö Ä Ö.
inline bool is_letter_at(uint16_t at) {
    if (is_ascii_letter(char_at(at))) return true;
    return at + 1 < scan_length && is_plain_umlaut(scan_text + at);
}

inline bool is_upper_at(uint16_t at) {
    const char c = char_at(at);
    if (c >= 'A' && c <= 'Z') return true;
    const uint8_t second = static_cast<uint8_t>(char_at(at + 1));
    return static_cast<uint8_t>(c) == 0xC3 && (second == 0x84 || second == 0x96);
}

bool is_vowel_at(uint16_t at);

inline bool is_quote_at(uint16_t at) { return char_at(at) == '"' || char_at(at) == '\''; }

// Where the colon of a case ending written after a word that ends at end
// stands: right after it, or past the quote that closes it (”now”:n).
inline uint16_t ending_colon_at(uint16_t end) {
    return is_quote_at(end) && char_at(end + 1) == ':' ? static_cast<uint16_t>(end + 1) : end;
}

// The bytes of the character at at: 2 for ä ö Ä Ö and other two-byte
// characters, and so on; a lead byte without its continuation bytes (in a
// text that is not plain) goes with those it has.
uint16_t character_size_at(uint16_t at);

// The end of the run of digits at at, and of letters, which every number
// and every word is read by.
inline uint16_t digits_end(uint16_t at) {
    while (is_digit_at(at)) ++at;
    return at;
}

inline uint16_t letters_end(uint16_t at) {
    const char* c = scan_text + at;
    const char* const end = scan_text + scan_length;
    for (;;) {
        while (c < end && static_cast<uint8_t>((*c | 0x20) - 'a') < 26) ++c;
        if (c + 1 >= end || !is_plain_umlaut(c)) break;
        c += 2;
    }
    return static_cast<uint16_t>(c - scan_text);
}

// Whether a sentence ends with the mark that ends before at: what follows,
// past closing quotes and brackets and at least one space (and opening
// quotes and brackets), is the text's end, a capital, a digit or a dash.
bool sentence_follows(uint16_t at);

#endif
