// Chapter headings: the chapter number of a heading line, spoken as its
// Finnish ordinal followed by " luku.".
#ifndef FM_LUKIJA_CHAPTER_HEADING_H
#define FM_LUKIJA_CHAPTER_HEADING_H

#include <cstdint>

#include "seam/text_source.h"
#include "text/number_words.h"

// The ordinal the text layer writes out, " luku." and the terminator.
const uint16_t HEADING_WORDS_SIZE = NUMBER_WORDS_SIZE + 6;

// The decimal number at the start of text after blanks, with an optional
// sign; 32-bit wrapping arithmetic, low 16 bits returned. 0 without digits.
int16_t decimal_value(const char* text);

// Writes the heading for chapter into words (HEADING_WORDS_SIZE bytes): the
// ordinal as the text layer writes numbers out, in UTF-8 for a user's text,
// which goes through the text layer; for the stored book in code page 437,
// the line speaker's own encoding. Numbers below 1 give " luku." alone.
void heading_words(int16_t chapter, TextSource source, char* words);

#endif
