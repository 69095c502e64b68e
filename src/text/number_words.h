// Finnish number words from decimal digits, in lower-case UTF-8, written
// as Finnish writes numbers out: one word up to the thousands
// ("kaksituhattakaksikymmentäkuusi"), miljoona, miljardi and biljoona as
// words of their own ("kaksi miljoonaa viisisataatuhatta"); in any of the
// fourteen cases, singular or plural, every part inflected
// ("kahdellakymmenelläviidellä", "tuhannenviidensadan").
#ifndef FM_LUKIJA_NUMBER_WORDS_H
#define FM_LUKIJA_NUMBER_WORDS_H

#include <cstdint>

#include "text/grammatical_case.h"

// The digits a number may have after its leading zeros: 999 999 999 999 999
// at the most.
const uint16_t NUMBER_DIGITS_MAX = 15;

// The longest result and its terminator, found by a test over every form.
const uint16_t NUMBER_WORDS_SIZE = 422;

// A numeral's form: cardinal or ordinal, its case and number.
struct NumeralForm {
    bool ordinal;
    GrammaticalCase grammatical_case;
    GrammaticalNumber number;
};

const NumeralForm CARDINAL_NOMINATIVE = {false, NOMINATIVE, SINGULAR};
const NumeralForm ORDINAL_NOMINATIVE = {true, NOMINATIVE, SINGULAR};

// The numeral of count decimal digits ('0' to '9') in form, written into
// out (NUMBER_WORDS_SIZE bytes) and terminated; returns its length in
// bytes. Leading zeros are skipped, all zeros is "nolla" ("nollas"). No
// digits, a byte that is not a digit or more than NUMBER_DIGITS_MAX digits
// give the empty text.
uint16_t numeral_words(const char* digits, uint16_t count, NumeralForm form, char* out);

// The nominatives: "kaksituhattakaksikymmentäkuusi" for 2026; the ordinal
// "kahdestuhanneskahdeskymmeneskuudes", "kahdes miljoonas
// viidessadastuhannes" for 2 500 000.
uint16_t cardinal_words(const char* digits, uint16_t count, char* out);
uint16_t ordinal_words(const char* digits, uint16_t count, char* out);

// The words the number readers put around numbers: a minus sign before
// one, a decimal comma inside one, the word before a time of day.
inline constexpr char MINUS_WORD[] = "miinus";
inline constexpr char DECIMAL_COMMA_WORD[] = "pilkku";
inline constexpr char CLOCK_WORD[] = "kello";

// The words of fractions: ja before one after a whole number (kaksi ja
// puoli), 1½ as one word, and the parts that an ordinal's fraction names,
// the last letter left out for one (neljäsosa, kolme neljäsosaa).
inline constexpr char AND_WORD[] = "ja";
inline constexpr char HALF_PAST_ONE_WORD[] = "puolitoista";
inline constexpr char PARTS_WORD[] = "osaa";

#endif
