// Finnish abbreviations and their spoken forms, the rows of
// data/abbreviations.tsv.
#ifndef FM_LUKIJA_ABBREVIATIONS_H
#define FM_LUKIJA_ABBREVIATIONS_H

#include <cstdint>

// The longest written form, in bytes ("nimim."): no longer word is looked up.
const uint16_t ABBREVIATION_WRITTEN_MAX = 6;

// The row of the abbreviation that the length bytes at word are, written
// exactly as in the table or with its first letter in capitals, as at a
// sentence's start ("Esim."); NO_ROW for any other word. The word comes
// whole, with its full stop.
uint16_t find_abbreviation(const char* word, uint16_t length);

// The abbreviation of row as written, with its full stop where it has one.
const char* abbreviation_written(uint16_t row);

// Its lower-case UTF-8 words.
const char* abbreviation_spoken(uint16_t row);

// Whether its full stop may be the sentence's too.
bool abbreviation_may_end_sentence(uint16_t row);

#endif
