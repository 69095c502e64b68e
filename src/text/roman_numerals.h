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

// Reads the Roman numeral at at and its ending after a colon; returns
// where the text goes on.
uint16_t read_roman_numeral(uint16_t at);

#endif
