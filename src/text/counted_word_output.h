// The symbol or unit after a number, in the form the number's case asks
// (viisi kilometriä, viidellä kilometrillä), with its "per" unit after a
// slash (80 km/h: kilometriä tunnissa).
#ifndef FM_LUKIJA_COUNTED_WORD_OUTPUT_H
#define FM_LUKIJA_COUNTED_WORD_OUTPUT_H

#include <cstdint>

#include "text/grammatical_case.h"
#include "text/symbol_words.h"

// The form of a counted word after a number in grammatical_case: in the
// nominative after 1 the nominative, after any other the partitive; in
// every other case that case (viidellä kilometrillä).
void output_counted_word(uint16_t word, GrammaticalCase grammatical_case, bool one);

// The symbol or unit after a number at at, directly or after one space, in
// the form the number's case asks; a multiple that counts what follows it
// (1 milj. €) where counted_may_follow. Past a case ending after a colon
// where there is none. Returns where the text goes on.
uint16_t read_counted_word(uint16_t at, bool one, bool counted_may_follow, GrammaticalCase grammatical_case);

// A unit after a slash at at (€/kk, km/h, € / kg): its "per" word; then
// past a case ending after a colon. Returns where the text goes on.
uint16_t read_per_unit_and_ending(uint16_t at, bool after_money);

// Past a case ending after a colon at at (5 km:n, 2026:n), which has given
// the number its case and is not read.
uint16_t skip_case_ending(uint16_t at);

#endif
