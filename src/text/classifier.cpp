#include "text/classifier.h"

#include "text/number_case.h"
#include "text/roman_numerals.h"
#include "text/text_scan.h"
#include "text/word_scan.h"

namespace {

// After a name or a part's word the numeral is in the name's case, written
// after a colon (Kaarle XII:n); before a noun in the noun's.
void classify_roman(uint16_t at, Token& token) {
    const uint16_t end = roman_end(at);
    uint16_t colon_end;
    const GrammaticalCase grammatical_case =
        roman_numeral_named(at) ? colon_case_at(end, colon_end) : case_after_number(end);
    token = {ROMAN, roman_numeral_labels_a_part(at) ? LABEL : AS_WRITTEN, grammatical_case, SINGULAR, at, at, end};
}

}  // namespace

bool classify(uint16_t at, Token& token) {
    if (roman_numeral_at(at)) {
        classify_roman(at, token);
    } else if (is_letter_at(at)) {
        classify_word(at, token);
    } else if ((is_digit_at(at) && address_starts_at(at)) || path_starts_at(at)) {
        token = {ELECTRONIC, AS_WRITTEN, NOMINATIVE, SINGULAR, at, at, at};
    } else if (number_starts_at(at)) {
        classify_number(at, token);
    } else {
        return false;
    }
    return true;
}
