// Finnish number words from decimal digits, in lower-case UTF-8, written
// as Finnish writes numbers out: one word up to the thousands
// ("kaksituhattakaksikymmentäkuusi"), miljoona and miljardi as words of
// their own ("kaksi miljoonaa viisisataatuhatta").
#ifndef FM_LUKIJA_NUMBER_WORDS_H
#define FM_LUKIJA_NUMBER_WORDS_H

#include <cstdint>

// The digits a number may have after its leading zeros: 999 999 999 999 at
// the most.
const uint16_t NUMBER_DIGITS_MAX = 12;

// The longest result and its terminator: the cardinal of 777 777 777 777.
const uint16_t NUMBER_WORDS_SIZE = 206;

// The cardinal of count decimal digits ('0' to '9'), written into out
// (NUMBER_WORDS_SIZE bytes) and terminated; returns its length in bytes.
// Leading zeros are skipped, all zeros is "nolla". No digits, a byte that
// is not a digit or more than NUMBER_DIGITS_MAX digits give the empty text.
uint16_t cardinal_words(const char* digits, uint16_t count, char* out);

// The ordinal, every part inflected: "kahdestuhanneskahdeskymmeneskuudes"
// for 2026, "kahdes miljoonas viidessadastuhannes" for 2 500 000. Otherwise
// as cardinal_words; all zeros is "nollas".
uint16_t ordinal_words(const char* digits, uint16_t count, char* out);

// The name of a digit for reading digit by digit ("nolla" for '0'), or
// nullptr for a byte that is not a digit.
const char* digit_name(char digit);

// The words the number readers put around numbers: a minus sign before
// one, a decimal comma inside one, and the word before a time of day.
inline constexpr char MINUS_WORD[] = "miinus";
inline constexpr char DECIMAL_COMMA_WORD[] = "pilkku";
inline constexpr char CLOCK_WORD[] = "kello";

#endif
