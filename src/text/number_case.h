// The case a number takes from the text around it: an ending after a colon
// (5:llä, 10 %:lla), the noun or adjective after it (5 kilometrin, 3
// pienessä kylässä), a postposition that governs it (2030 mennessä, 1.5.
// alkaen); none where a word before makes it a label (vuonna 2020, sivu 5).
#ifndef FM_LUKIJA_NUMBER_CASE_H
#define FM_LUKIJA_NUMBER_CASE_H

#include <cstdint>

#include "text/grammatical_case.h"

// The case of an ending after a colon at at (":llä" gives ADESSIVE), past
// it in end; NOMINATIVE with end at at where none is written.
GrammaticalCase colon_case_at(uint16_t at, uint16_t& end);

// Whether the ending after a colon at at is an ordinal's (3:s kolmas,
// 3:nnen kolmannen, 4:ntenä neljäntenä, 10:nneksi kymmenenneksi, 3:tta
// kolmatta, 1:nen ensimmäinen); its case in grammatical_case.
bool ordinal_colon_case_at(uint16_t at, GrammaticalCase& grammatical_case);

// The case that the text from at, right after a number, gives the number:
// a colon's ending, or past one space a word in small letters: a
// postposition by its table, any other word by its ending; "ja" or "tai"
// and another number pass it on (5 ja 6 kilometrin). NOMINATIVE where
// nothing decides.
GrammaticalCase case_after_number(uint16_t at);

// Whether the word after one space at at, right after a unit or a
// currency, is the noun whose genitive attribute the measure is: one in
// the genitive (2 min jäähyn: kahden minuutin; 20 € alennuksen) or, after
// a unit, the nominative (5 km matka); not a partitive (2 dl maitoa) nor
// an adjective (5 km pitkä), and not the nominative after a price, which
// is its quantity's (3 € kilo).
bool measure_is_attribute(uint16_t at, bool currency);

// The case that the word from start to end, what a number counts, gives
// the number: a noun's, an adjective's, a numeral's or a pronoun's own, by
// the table of endings; NOMINATIVE for any other word.
GrammaticalCase case_of_counted_word(uint16_t start, uint16_t end);

// Whether the word after one space at at, right after a number, is a part
// of a law or a text that the number numbers (1 §:n 3 momentissa, 3 luvun
// 2 §) in any case but the partitive that counts parts (5 kohtaa): then
// the number is an ordinal. A text's part (luku, kohta) where another
// number follows it or the text is a law's (lain 4 luvussa).
bool part_word_after(uint16_t at, bool of_a_law);

// The number, singular or plural, of the word in small letters after one
// space at at, as the table of endings reads it; SINGULAR where none is.
GrammaticalNumber word_number_after(uint16_t at);

// Whether the sentence puts the number at start in the partitive itself:
// a negation before it in its clause (ei saanut 3 pistettä: kolmea), or a
// verb or preposition right before it whose object is partitive (koskee 5
// henkilöä: viittä, ilman 2 pelaajaa: kahta); by governing_words.tsv.
bool partitive_governed(uint16_t start);

// The number that the word after one space at at, right after a number,
// gives the number: the plural of a noun that has only a plural (2 häissä:
// kaksissa, 3 olympialaisiin: kolmiin; plural_nouns.tsv), else the
// singular.
GrammaticalNumber number_after_number(uint16_t at);

// Whether the text from at, right after a number or a date, governs its
// case: a colon's ending, or past one space a postposition of
// governing_words.tsv (2030 mennessä, 1.5. alkaen, klo 6 maissa); the case
// in governed.
bool governing_case_after(uint16_t at, GrammaticalCase& governed);

// The start of the word that ends at end: its letters and any character
// beyond ASCII (ä, ö, and the symbols written onto a word).
uint16_t start_of_word_ending_at(uint16_t end);

// Whether the word before the number at at, past one space, is word (any
// word for nullptr).
bool word_before_is(uint16_t at, const char* word);

// Whether the word before the number at at, past one space, begins with
// stem, its first letter in either case (postinumeroalueella).
bool word_before_begins(uint16_t at, const char* stem);

// Whether the word before the number at at names what the number labels
// (vuonna, sivulla, kello, luku), or letters are written onto it (E18):
// such a number stays in the nominative.
bool label_before(uint16_t at);

// Whether the number at start follows kello and a form of olla (Kello on
// 15.07.): a time, though it could be a date, with its kello said.
bool clock_is_before(uint16_t start);

// Whether the word before the number at at is kello or klo.
bool clock_before(uint16_t at);

#endif
