// What the normaliser writes, and the spacing between it: one space between
// words however many the text had, none before a punctuation mark, LF for
// the space after a sentence's end, and a comma for a pause that falls
// between two words.
#ifndef FM_LUKIJA_NORMALISER_OUTPUT_H
#define FM_LUKIJA_NORMALISER_OUTPUT_H

#include <cstdint>

#include "text/normaliser.h"

// As the program starts: nothing written, the block cleared.
void output_reset();

// A new text to normalise; nothing of the last one is read again.
void output_start(TextOut out);

// A word, or words with single spaces between them. A word that follows
// another with no space between (HTML5, 5km) is set apart by one.
void output_word(const char* word, uint16_t length);
void output_words(const char* words);

// More of the word last written, joined to it (SDP:n: "äs dee peen").
void output_word_continued(const char* piece, uint16_t length);

// A punctuation mark, joined to what is before it.
void output_mark(char mark);

void output_space();

// The mark just written ends a sentence.
void output_sentence_end();

// A bracket or a free dash: a comma where a word comes before and after.
void output_pause();

// Whether the last word written is "kello", which makes a time of what
// follows.
bool after_clock_word();

void output_end();

#endif
