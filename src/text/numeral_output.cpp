/*
 * Turns digits into number words and hands them to the normaliser's output. The functions build on
 * one another: a decimal or a pair goes through output_number, which passes on to output_numeral,
 * and that falls back to single digit names where the digits can't be read as one number.
 */
#include "text/numeral_output.h"

#include "text/normaliser_output.h"
#include "text/text_scan.h"

void output_digit_names(const char* digits, uint16_t count) {
    // One digit never meets output_numeral's conditions for coming back here, not even 0, so the
    // two calls can't go round in a circle.
    for (uint16_t i = 0; i < count; ++i) output_numeral(digits + i, 1, CARDINAL_NOMINATIVE);
}

void output_numeral(const char* digits, uint16_t count, NumeralForm form) {
    // Read digit by digit, 05 is nolla viisi, and the form asked for is dropped.
    if (count > NUMBER_DIGITS_MAX || (count > 1 && digits[0] == '0')) return output_digit_names(digits, count);
    char words[NUMBER_WORDS_SIZE];
    output_word(words, numeral_words(digits, count, form, words));
}

void output_cardinal(const char* digits, uint16_t count) {
    if (count > NUMBER_DIGITS_MAX || (count > 1 && digits[0] == '0')) return output_digit_names(digits, count);
    char words[NUMBER_WORDS_SIZE];
    output_word(words, cardinal_words(digits, count, words));
}

void output_number(uint16_t at, uint16_t end, const Digits& number, NumeralForm form) {
    if (number.count <= NUMBER_DIGITS_MAX) return output_numeral(number.digits, number.count, form);
    // The joined digits are incomplete for so long a number, so they are taken from the text
    // again, past any separators.
    for (; at < end; ++at)
        if (is_digit_at(at)) output_numeral(at_text(at), 1, CARDINAL_NOMINATIVE);
}

uint16_t output_number_pair(uint16_t at, uint16_t end, NumeralForm first_form, char mark, NumeralForm second_form) {
    Digits first;
    Digits second;
    read_digits(at, first);
    // end must be the one-byte mark between the numbers.
    const uint16_t second_at = static_cast<uint16_t>(end + 1);
    const uint16_t second_end = read_digits(second_at, second);
    output_number(at, end, first, first_form);
    if (mark != 0) output_mark(mark);
    output_number(second_at, second_end, second, second_form);
    return second_end;
}

// A decimal's fraction: one or two digits as a number in the number's form
// (3,25: kolme pilkku kaksikymmentäviisi; 3,5 %:lla: kolmella pilkku
// viidellä prosentilla), more digit by digit (3,14159).
void output_decimals(uint16_t decimals, uint16_t fraction_end, NumeralForm form) {
    // In 3,05 the leading zero makes output_numeral name both digits: kolme pilkku nolla viisi.
    output_words(DECIMAL_COMMA_WORD);
    if (fraction_end - decimals <= 2)
        output_numeral(at_text(decimals), static_cast<uint16_t>(fraction_end - decimals), form);
    else
        output_digit_names(at_text(decimals), static_cast<uint16_t>(fraction_end - decimals));
}

void output_decimal_number(uint16_t at, uint16_t end, uint16_t fraction_end, const Digits& number, NumeralForm form) {
    output_number(at, end, number, form);
    // Equal ends mean no decimals; otherwise end is the comma, which is stepped over.
    if (fraction_end != end) output_decimals(static_cast<uint16_t>(end + 1), fraction_end, form);
}
