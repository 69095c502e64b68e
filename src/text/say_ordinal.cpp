#include "text/numeral_output.h"
#include "text/verbalisers.h"

// A number and its full stop as an ordinal in its case (3. luvussa:
// kolmannessa luvussa).
uint16_t say_ordinal(const Token& token) {
    Digits number;
    read_digits(token.at, number);
    output_numeral(number.digits, number.count, {true, token.grammatical_case, SINGULAR});
    return static_cast<uint16_t>(token.end + 1);
}
