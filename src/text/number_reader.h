// Numbers as Finnish reads them: cardinals with thousands grouped by
// spaces, a sign, decimals, ordinals, dates, times of day, ranges, and the
// symbol or unit that follows a number in the form the number asks.
#ifndef FM_LUKIJA_NUMBER_READER_H
#define FM_LUKIJA_NUMBER_READER_H

#include <cstdint>

#include "text/number_words.h"

// Whether a number begins at at: a digit, or a sign or a currency symbol
// right before one (a sign only where no word or number is right before).
bool number_starts_at(uint16_t at);

// Reads the number at at and what belongs to it; returns where the text
// goes on.
uint16_t read_number(uint16_t at);

// count digits as one number in form: words of up to NUMBER_DIGITS_MAX
// digits, a longer run or one with a leading zero digit by digit.
void output_numeral(const char* digits, uint16_t count, NumeralForm form);

// count digits as one number: a cardinal of up to twelve digits; a longer
// run, or one with a leading zero (a telephone number, a postcode, the
// minutes 05), digit by digit.
void output_cardinal(const char* digits, uint16_t count);

#endif
