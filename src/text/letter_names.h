// The Finnish names of the letters, for spelling a word in capitals that
// has no vowel (SDP: "äs dee pee").
#ifndef FM_LUKIJA_LETTER_NAMES_H
#define FM_LUKIJA_LETTER_NAMES_H

#include <cstdint>

// A to Z, then Å, Ä and Ö, as the Finnish alphabet orders them.
extern const char* const LETTER_NAMES[29];

// The name of the letter at code_point, capital or small (A-Z, Å, Ä, Ö,
// a-z, å, ä, ö), in lower-case UTF-8; nullptr for any other code point.
const char* letter_name(uint32_t code_point);

#endif
