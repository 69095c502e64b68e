// Chapter headings: the chapter number of a heading line, spoken as its
// Finnish ordinal followed by " luku.".
#ifndef FM_LUKIJA_CHAPTER_HEADING_H
#define FM_LUKIJA_CHAPTER_HEADING_H

#include <cstdint>

// The longest heading, 42 characters ("sadas seitsemäs kymmenes
// ensimmäinen luku." for 171), and the terminator.
const uint16_t HEADING_WORDS_SIZE = 43;

// The decimal number at the start of text after blanks, with an optional
// sign; 32-bit wrapping arithmetic, low 16 bits returned. 0 without digits.
int16_t decimal_value(const char* text);

// Writes the heading for chapter into words (HEADING_WORDS_SIZE bytes), in
// code page 437. Only a hundreds digit of 1 is spoken; numbers below 1 give
// " luku." alone.
void heading_words(int16_t chapter, char* words);

#endif
