// Roman numerals where they number a ruler or a part: ordinals after a
// name (Kaarle XII: Kaarle kahdestoista; Kaarle XII:n kahdennentoista) and
// before a noun in small letters (II maailmansota: toinen maailmansota),
// cardinals after luku, osa, kappale or liite (Luku IV: luku neljä). Only
// I, V, X and L are taken, and C after X (XC), so that a word in capitals
// (CD, DC, MM) or a spelled letter stays what it is.
#ifndef FM_LUKIJA_ROMAN_NUMERALS_H
#define FM_LUKIJA_ROMAN_NUMERALS_H

#include <cstdint>

// Whether a Roman numeral that numbers something begins at at.
bool roman_numeral_at(uint16_t at);

// Whether the numeral at at follows a name or a part's word, which give
// it their case after a colon (Kaarle XII:n), rather than a noun after it.
bool roman_numeral_named(uint16_t at);

// Whether the numeral at at follows the word of a part it numbers (luku
// IV, osa II, liite III), which labels it as a cardinal does.
bool roman_numeral_labels_a_part(uint16_t at);

// The end of the numeral at at, and its value from there (IV: 4), 0 where
// it is none of 1 to 89.
uint16_t roman_end(uint16_t at);
uint16_t roman_value(uint16_t at, uint16_t end);

#endif
