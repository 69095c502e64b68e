// The length of a zero-terminated text: the core's strlen, which it does not
// take from the C library.
#ifndef FM_LUKIJA_TEXT_LENGTH_H
#define FM_LUKIJA_TEXT_LENGTH_H

#include <cstdint>

constexpr uint16_t length_of(const char* text) {
    uint16_t length = 0;
    while (text[length] != 0) ++length;
    return length;
}

#endif
