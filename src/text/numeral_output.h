// Numerals written out: a number's digits as words in a form, digit by
// digit where they make no number, and a decimal with its comma.
#ifndef FM_LUKIJA_NUMERAL_OUTPUT_H
#define FM_LUKIJA_NUMERAL_OUTPUT_H

#include <cstdint>

#include "text/number_scan.h"
#include "text/number_words.h"

// count digits as one number in form: words of up to NUMBER_DIGITS_MAX
// digits, a longer run or one with a leading zero digit by digit.
void output_numeral(const char* digits, uint16_t count, NumeralForm form);

// count digits as one number: a cardinal of up to twelve digits; a longer
// run, or one with a leading zero (a telephone number, a postcode, the
// minutes 05), digit by digit.
void output_cardinal(const char* digits, uint16_t count);

// Each digit by its name (nolla nolla seitsemän).
void output_digit_names(const char* digits, uint16_t count);

// The number read from at to end into number in form; one too long for
// words is read from the text, digit by digit.
void output_number(uint16_t at, uint16_t end, const Digits& number, NumeralForm form);

// Two numbers with a dash between (a range, a score), the first from at
// to end, each in its form, the mark between them where one is given;
// returns the second's end.
uint16_t output_number_pair(uint16_t at, uint16_t end, NumeralForm first_form, char mark, NumeralForm second_form);

// The decimals from decimals to fraction_end after the word for the
// decimal comma.
void output_decimals(uint16_t decimals, uint16_t fraction_end, NumeralForm form);

// The number from at to end, and where fraction_end is past end the
// decimals after the comma at end.
void output_decimal_number(uint16_t at, uint16_t end, uint16_t fraction_end, const Digits& number, NumeralForm form);

#endif
