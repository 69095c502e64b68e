// Finnish abbreviations and their spoken forms.
#ifndef FM_LUKIJA_ABBREVIATIONS_H
#define FM_LUKIJA_ABBREVIATIONS_H

#include <cstdint>

#include "text/string_pool.h"

// The written and spoken forms of all the abbreviations.
extern const char* const ABBREVIATION_TEXTS;

struct Abbreviation {
    PooledText<ABBREVIATION_TEXTS> written;  // as in text, with its full stop where it has one
    PooledText<ABBREVIATION_TEXTS> spoken;   // lower-case UTF-8 words
    bool may_end_sentence;                   // its full stop may be the sentence's too
};

// The longest written form, in bytes ("nimim."): no longer word is looked up.
const uint16_t ABBREVIATION_WRITTEN_MAX = 6;

extern const Abbreviation* const ABBREVIATIONS;
extern const uint16_t ABBREVIATION_COUNT;

// The abbreviation that the length bytes at word are, written exactly as in
// the table or with its first letter in capitals, as at a sentence's start
// ("Esim."); nullptr for any other word. The word comes whole, with its
// full stop.
const Abbreviation* find_abbreviation(const char* word, uint16_t length);

#endif
