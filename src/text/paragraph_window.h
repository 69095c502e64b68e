// A verse or a paragraph of the user's text, gathered as it is read,
// normalised and handed to the prose splitter. Only a window of it is held:
// a longer text is normalised a part at a time, each part ending at a space
// between two words, where no reading rule looks across.
#ifndef FM_LUKIJA_PARAGRAPH_WINDOW_H
#define FM_LUKIJA_PARAGRAPH_WINDOW_H

#include <cstdint>

#include "text/sentence_lines.h"

// The most that one call may add.
const uint16_t PARAGRAPH_WINDOW_ADD_MAX = 1024;

// As the program starts: nothing gathered, and sentence_lines_reset.
void paragraph_window_reset();

void paragraph_window_begin(LineCut cut);

// Appends count bytes of UTF-8, whole characters, at most
// PARAGRAPH_WINDOW_ADD_MAX.
void paragraph_window_add(const char* text, uint16_t count);

// Normalises and speaks what is left; line_end as for sentence_lines_end.
void paragraph_window_end(bool line_end);

#endif
