// Roman numerals as ordinals, where they number a ruler or a part: after a
// name (Kaarle XII: Kaarle kahdestoista; Kaarle XII:n kahdennentoista),
// after luku, osa or kappale (Luku IV: neljäs), before a noun in small
// letters (II maailmansota: toinen maailmansota). Only I, V, X and L are
// taken, so that a word in capitals (CD, DC, MM) or a spelled letter stays
// what it is.
#ifndef FM_LUKIJA_ROMAN_NUMERALS_H
#define FM_LUKIJA_ROMAN_NUMERALS_H

#include <cstdint>

// Whether a Roman numeral that numbers something begins at at.
bool roman_numeral_at(uint16_t at);

// Whether the numeral at at follows a name or a part's word, which give
// it their case after a colon (Kaarle XII:n), rather than a noun after it.
bool roman_numeral_named(uint16_t at);

// The end of the numeral at at, and its value from there (IV: 4), 0 where
// it is none of 1 to 89.
uint16_t roman_end(uint16_t at);
uint16_t roman_value(uint16_t at, uint16_t end);

#endif
