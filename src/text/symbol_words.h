// Words for symbols and units: after a number (counted words), standing in
// running text, and inside a web or e-mail address. All in lower-case UTF-8.
#ifndef FM_LUKIJA_SYMBOL_WORDS_H
#define FM_LUKIJA_SYMBOL_WORDS_H

#include <cstdint>

// A symbol or unit and its word after the number 1 (nominative singular)
// and after any other number (partitive): "1 km" is "yksi kilometri",
// "5 km" is "viisi kilometriä".
struct CountedWord {
    const char* written;
    const char* one;
    const char* many;
};

extern const CountedWord COUNTED_WORDS[];
extern const uint16_t COUNTED_WORD_COUNT;

// A symbol with its word where no number goes with it.
struct SymbolWord {
    const char* written;
    const char* spoken;
};

extern const SymbolWord SYMBOL_WORDS[];
extern const uint16_t SYMBOL_WORD_COUNT;
extern const SymbolWord ADDRESS_WORDS[];
extern const uint16_t ADDRESS_WORD_COUNT;

// The counted word written exactly as the length bytes at text ("km",
// "°C", "€"), or nullptr.
const CountedWord* find_counted_word(const char* text, uint16_t length);

// The word for a symbol standing in running text with no number ("&":
// "ja"; a counted symbol as its singular, "%": "prosentti"), or nullptr.
const char* symbol_word(const char* text, uint16_t length);

// The word for a mark inside an address ('.': "piste", '/':
// "kauttaviiva"), the symbol's word where the address says nothing else
// ('@': "ät"), or nullptr.
const char* address_word(char mark);

#endif
