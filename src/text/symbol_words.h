// Words for symbols and units: after a number (counted words), standing in
// running text, and inside a web or e-mail address. All in lower-case UTF-8.
#ifndef FM_LUKIJA_SYMBOL_WORDS_H
#define FM_LUKIJA_SYMBOL_WORDS_H

#include <cstdint>

#include "text/grammatical_case.h"
#include "text/string_pool.h"

// A symbol or unit and its word: its nominative singular, whose first word
// inflects by its stems (the stems' nominative is the word's tail that they
// replace), and any words after it unchanged ("kilometri tunnissa").
// Their written forms, words and stems.
extern const char* const COUNTED_WORD_TEXTS;

struct CountedWord {
    PooledText<COUNTED_WORD_TEXTS> written;
    PooledText<COUNTED_WORD_TEXTS> spoken;
    PooledText<COUNTED_WORD_TEXTS> stems;
};

// The longest form of a counted word and its terminator.
const uint16_t COUNTED_WORD_SIZE = 48;

// The counted word's words in the case and number, into out
// (COUNTED_WORD_SIZE bytes), terminated; returns the length. After 1 a
// counted word is the nominative singular ("1 km" is "yksi kilometri"),
// after any other number in the nominative the partitive ("5 km" is "viisi
// kilometriä"), otherwise in the number's case (viidellä kilometrillä).
uint16_t counted_word_form(const CountedWord& word, GrammaticalCase grammatical_case, GrammaticalNumber number,
                           char* out);

// A unit after a slash, "per" that unit (€/kk: euroa kuukaudessa, €/kg:
// euroa kilolta), the length bytes at text; nullptr where it is none.
const char* per_unit_word(const char* text, uint16_t length);

extern const CountedWord* const COUNTED_WORDS;
extern const uint16_t COUNTED_WORD_COUNT;

// Whether the counted word is money (€, snt, $, mk).
bool is_currency(const CountedWord& word);

// A symbol with its word where no number goes with it.
struct SymbolWord {
    const char* written;
    const char* spoken;
};

extern const SymbolWord SYMBOL_WORDS[];
extern const uint16_t SYMBOL_WORD_COUNT;
extern const SymbolWord FRACTION_WORDS[];
extern const uint16_t FRACTION_WORD_COUNT;
extern const SymbolWord ADDRESS_WORDS[];
extern const uint16_t ADDRESS_WORD_COUNT;
extern const SymbolWord PER_UNIT_WORDS[];
extern const uint16_t PER_UNIT_WORD_COUNT;

// The counted word written exactly as the length bytes at text ("km",
// "°C", "€"), or nullptr.
const CountedWord* find_counted_word(const char* text, uint16_t length);

// The words of a fraction written as one character (½: "puoli"), the
// length bytes at text, or nullptr.
const char* fraction_word(const char* text, uint16_t length);

// The word for a symbol standing in running text with no number ("&":
// "ja"; a counted symbol as its nominative, "%": "prosentti"), or nullptr.
const char* symbol_word(const char* text, uint16_t length);

// The word for a mark inside an address ('.': "piste", '/':
// "kauttaviiva"), the symbol's word where the address says nothing else
// ('@': "ät"), or nullptr.
const char* address_word(char mark);

#endif
