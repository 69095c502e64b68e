// Mathematics in running text: a minus between the terms of an equation,
// and a power written in superscripts.
#ifndef FM_LUKIJA_MATHEMATICS_H
#define FM_LUKIJA_MATHEMATICS_H

#include <cstdint>

// Whether the dash at at, standing free between two terms of an equation,
// is a minus (9 - 2 = 7, y = 2x - 5, the minus sign folded to a dash): a
// number, a variable or a closing bracket before it, one or an opening
// bracket after it, and = in the same equation, which holds only numbers,
// variables of one letter and the marks between them.
bool minus_at(uint16_t at);

// A power in superscripts at at, of one by its word in the symbols (x²:
// toiseen), of more by its number (10¹²: potenssiin kaksitoista, 10⁻³:
// potenssiin miinus kolme), and a unit after it: reads them and returns
// their end; at where there is none.
uint16_t read_power(uint16_t at);

// Whether the bracket at at opens or closes a function's argument: a
// variable right before the opening one, and variables, digits, commas
// and spaces up to the closing one (f(x), g(x, y), f(2)), read with no
// pause (äf äks).
bool function_bracket_at(uint16_t at);

// Whether the letters from at to end are read by their names as a
// chemical formula's are (NaCl: än aa see äl, HCl): two element symbols or
// more, one of two letters and each a capital and maybe a small letter; or
// a symbol of a small letter and capitals without a vowel (pH: pee hoo).
bool formula_letters(uint16_t at, uint16_t end);

#endif
