// Words for symbols and units: after a number (counted words), standing in
// running text, and inside a web or e-mail address, from the tables of
// data/: counted_words, per_units, symbols, fractions and address_marks.
// All in lower-case UTF-8.
#ifndef FM_LUKIJA_SYMBOL_WORDS_H
#define FM_LUKIJA_SYMBOL_WORDS_H

#include <cstdint>

#include "text/grammatical_case.h"

// A counted word is a row of data/counted_words.tsv: a symbol or unit, its
// nominative singular, whose first word inflects by its stems (the stems'
// nominative is the word's tail that they replace), and any words after it
// unchanged ("kilometri tunnissa"). Its written form, its words and its
// stems:
const char* counted_word_written(uint16_t word);
const char* counted_word_spoken(uint16_t word);
const char* counted_word_stems(uint16_t word);

// The longest form of a counted word and its terminator.
const uint16_t COUNTED_WORD_SIZE = 48;

// The counted word's words in the case and number, into out
// (COUNTED_WORD_SIZE bytes), terminated; returns the length. After 1 a
// counted word is the nominative singular ("1 km" is "yksi kilometri"),
// after any other number in the nominative the partitive ("5 km" is "viisi
// kilometriä"), otherwise in the number's case (viidellä kilometrillä).
uint16_t counted_word_form(uint16_t word, GrammaticalCase grammatical_case, GrammaticalNumber number, char* out);

// A unit after a slash, "per" that unit (€/kk: euroa kuukaudessa, €/kg:
// euroa kilolta; after a measure mg/kg: milligrammaa kilogrammaa kohden),
// the length bytes at text; nullptr where it is none.
const char* per_unit_word(const char* text, uint16_t length, bool after_money);

// Whether the counted word is money (€, snt, $, mk).
bool is_currency(uint16_t word);

// The row of the counted word written exactly as the length bytes at text
// ("km", "°C", "€"), or NO_ROW.
uint16_t find_counted_word(const char* text, uint16_t length);

// The words of a fraction written as one character (½: "puoli"), the
// length bytes at text, or nullptr.
const char* fraction_word(const char* text, uint16_t length);

// The half (½), the fractions' first row: puoli.
const char* half_word();

// The word for a symbol standing in running text with no number ("&":
// "ja"; a counted symbol as its nominative, "%": "prosentti"), or nullptr.
const char* symbol_word(const char* text, uint16_t length);

// The word for a mark inside an address ('.': "piste", '/':
// "kauttaviiva"), the symbol's word where the address says nothing else
// ('@': "ät"), or nullptr.
const char* address_word(char mark);

#endif
