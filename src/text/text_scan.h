// The text the normaliser reads and the tests its rules make on it. Every
// test is false past the text's end, so the rules may look ahead freely.
#ifndef FM_LUKIJA_TEXT_SCAN_H
#define FM_LUKIJA_TEXT_SCAN_H

#include <cstdint>

extern const char* scan_text;
extern uint16_t scan_length;

char char_at(uint16_t at);  // 0 past the end
bool is_space_at(uint16_t at);
bool is_digit_at(uint16_t at);
bool is_letter_at(uint16_t at);  // a-z, A-Z, or the first byte of ä ö Ä Ö
bool is_upper_at(uint16_t at);
bool is_vowel_at(uint16_t at);
bool is_quote_at(uint16_t at);

// The bytes of the character at at: 2 for ä ö Ä Ö and other two-byte
// characters, and so on.
uint16_t character_size_at(uint16_t at);

// The end of the run of digits at at.
uint16_t digits_end(uint16_t at);

// Whether a sentence ends with the mark that ends before at: what follows,
// past closing quotes and brackets and at least one space (and opening
// quotes and brackets), is the text's end, a capital, a digit or a dash.
bool sentence_follows(uint16_t at);

#endif
