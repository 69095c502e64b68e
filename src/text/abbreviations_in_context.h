// Abbreviations whose reading their neighbours decide: the weekdays (ma,
// ti, ..., su) and their ranges, the months (tammik., ..., jouluk.), and
// s., k. and os. before a year or a name, p. before a telephone number.
#ifndef FM_LUKIJA_ABBREVIATIONS_IN_CONTEXT_H
#define FM_LUKIJA_ABBREVIATIONS_IN_CONTEXT_H

#include <cstdint>

// Whether the word at at, whose letters end at end, is one of these
// abbreviations by its neighbours: a weekday before a time, a date, klo,
// the words of opening hours (suljettu, kiinni, avoinna) or the next
// weekday of a list, or with its full stop ("ma-pe klo 9": maanantaista
// perjantaihin kello ..., "ti ja to.": tiistaina ja torstaina); a month
// after a day or before a year ("5. tammik.": tammikuuta); s. and k. before
// a year, a date or a place ("s. 1950": syntynyt, "k. 2001": kuollut), os.
// before a family name ("os. Virtanen": omaa sukua), p. before a telephone
// number ("p. 040 123": puhelin).
bool abbreviation_in_context_at(uint16_t at, uint16_t end);

// Reads such an abbreviation; returns where the text goes on.
uint16_t read_abbreviation_in_context(uint16_t at, uint16_t end);

#endif
