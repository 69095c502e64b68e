// The verbalisers: each says a token of its class as a Finn reads it, in
// the case and number its record gives, and returns where the text goes
// on. A file each, say_<class>.cpp.
#ifndef FM_LUKIJA_VERBALISERS_H
#define FM_LUKIJA_VERBALISERS_H

#include <cstdint>

#include "text/token.h"

// Says the token, and the sign written before it.
uint16_t verbalise(const Token& token);

uint16_t say_plain_word(const Token& token);
uint16_t say_abbreviation(const Token& token);
uint16_t say_acronym(const Token& token);
uint16_t say_electronic(const Token& token);
uint16_t say_roman(const Token& token);
uint16_t say_cardinal(const Token& token);
uint16_t say_ordinal(const Token& token);
uint16_t say_date(const Token& token);
uint16_t say_time(const Token& token);
uint16_t say_money(const Token& token);
uint16_t say_measure(const Token& token);
uint16_t say_telephone(const Token& token);
uint16_t say_fraction(const Token& token);
uint16_t say_reference(const Token& token);
uint16_t say_score(const Token& token);

// What the verbalisers of numbers share: a range from its first number to
// its second and what they count (viidestä kymmeneen kilometriä); a
// number with its decimals in the token's case, a cardinal or an ordinal,
// its end returned and in one whether it is 1.
uint16_t say_range(const Token& token);
uint16_t say_quantity(const Token& token, bool ordinal, bool& one);

#endif
