// The Finnish names of the letters, for spelling a word in capitals that
// has no vowel (SDP: "äs dee pee"), from data/letter_names.tsv.
#ifndef FM_LUKIJA_LETTER_NAMES_H
#define FM_LUKIJA_LETTER_NAMES_H

#include <cstdint>

// A to Z, then Å, Ä and Ö, as the Finnish alphabet orders them.
const uint16_t LETTER_COUNT = 29;

// The name of the letter at code_point, capital or small (A-Z, Å, Ä, Ö,
// a-z, å, ä, ö), in lower-case UTF-8; nullptr for any other code point.
const char* letter_name(uint32_t code_point);

// The name of the letter at index, in the alphabet's order.
const char* letter_name_at(uint16_t index);

// A name that letter_name gave, as a case ending that begins with a
// consonant joins it (äl: ällä-n, tset: tseti-n).
const char* letter_name_before_ending(const char* name);

#endif
