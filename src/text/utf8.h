// UTF-8, as the text layer holds its text.
#ifndef FM_LUKIJA_UTF8_H
#define FM_LUKIJA_UTF8_H

#include <cstdint>

// The code point of the well-formed character at text; its length in size.
uint32_t utf8_code_point(const char* text, uint16_t& size);

// Writes code_point (at most U+10FFFF) and returns the end of what it wrote.
char* utf8_put(char* out, uint32_t code_point);

#endif
