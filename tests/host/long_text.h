// A text for readings of any length that render fast: lines alike, each a
// number that takes the same span of the card's clock, 18.95 s at -r 50.
#ifndef FM_LUKIJA_LONG_TEXT_H
#define FM_LUKIJA_LONG_TEXT_H

#include <string>

#include "host/scratch.h"

inline void write_long_text(const std::string& path, int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "7777777.\n";
    write_file(path, text);
}

#endif
