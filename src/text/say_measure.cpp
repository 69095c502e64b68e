#include "text/counted_word_output.h"
#include "text/verbalisers.h"

// A number and its unit, the unit in the form the number's case asks (5
// km: viisi kilometriä; 5 km:n viiden kilometrin).
uint16_t say_measure(const Token& token) {
    if (token.form == RANGE) return say_range(token);
    bool one;
    const uint16_t end = say_quantity(token, false, one);
    return read_counted_word(end, one, true, token.grammatical_case);
}
