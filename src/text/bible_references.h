// References to the Bible: a book by its abbreviation, a chapter and a
// verse or verses (Matt. 5:3, 1. Kor. 13:4-7), read as the book's name,
// luku and jae (Matteuksen evankeliumi luku viisi jae kolme), never as a
// time of day.
#ifndef FM_LUKIJA_BIBLE_REFERENCES_H
#define FM_LUKIJA_BIBLE_REFERENCES_H

#include <cstdint>

// Whether a reference begins at at, a book's abbreviation whose letters
// end at end.
bool bible_reference_at(uint16_t at, uint16_t end);

// Reads the reference at at; returns where the text goes on.
uint16_t read_bible_reference(uint16_t at);

#endif
