#include "text/counted_word_output.h"
#include "text/numeral_output.h"
#include "text/roman_numerals.h"
#include "text/verbalisers.h"

// A Roman numeral as an ordinal in its case, or as a cardinal where it
// labels a part, past the case ending after a colon that gave it.
uint16_t say_roman(const Token& token) {
    const uint16_t value = roman_value(token.at, token.end);
    const char digits[2] = {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    output_numeral(value >= 10 ? digits : digits + 1, value >= 10 ? 2 : 1,
                   {token.form != LABEL, token.grammatical_case, SINGULAR});
    return skip_case_ending(token.end);
}
