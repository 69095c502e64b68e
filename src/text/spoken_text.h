// A verse or a paragraph of the user's text, gathered as it is read,
// normalised and handed to the prose splitter. Only a window of it is held:
// a longer text is normalised a part at a time, each part ending at a space
// between two words, where no reading rule looks across.
#ifndef FM_LUKIJA_SPOKEN_TEXT_H
#define FM_LUKIJA_SPOKEN_TEXT_H

#include <cstdint>

#include "text/spoken_lines.h"

// The most that one call may add.
const uint16_t SPOKEN_TEXT_ADD_MAX = 1024;

// As the program starts: nothing gathered, and spoken_lines_reset.
void spoken_text_reset();

void spoken_text_begin(LineCut cut);

// Appends count bytes of UTF-8, whole characters, at most
// SPOKEN_TEXT_ADD_MAX.
void spoken_text_add(const char* text, uint16_t count);

// Normalises and speaks what is left; line_end as for spoken_lines_end.
void spoken_text_end(bool line_end);

#endif
