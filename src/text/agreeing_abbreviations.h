// Abbreviations whose last word agrees with the noun after them, as an
// adjective does (ns. hyvää: niin sanottua; em. asiassa: edellä
// mainitussa; ko. henkilön: kyseessä olevan), from
// data/agreeing_abbreviations.tsv.
#ifndef FM_LUKIJA_AGREEING_ABBREVIATIONS_H
#define FM_LUKIJA_AGREEING_ABBREVIATIONS_H

#include <cstdint>

#include "text/grammatical_case.h"

// Whether the abbreviation written from at to end agrees with its noun.
bool agrees_with_noun(uint16_t at, uint16_t end);

// Whether such an abbreviation agrees with the list before it where no
// noun follows (leipää ym.).
bool agrees_with_list(uint16_t at, uint16_t end);

// Writes the words of the abbreviation written from at to end in the case
// and number.
void output_agreeing(uint16_t at, uint16_t end, GrammaticalCase grammatical_case, GrammaticalNumber number);

#endif
