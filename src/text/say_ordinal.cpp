#include "text/counted_word_output.h"
#include "text/numeral_output.h"
#include "text/verbalisers.h"

// A number and its full stop as an ordinal in its case (3. luvussa:
// kolmannessa luvussa), or with an ordinal's ending after a colon
// (10:nneksi: kymmenenneksi), or before the part of a text it numbers (3
// luvun 2 §: kolmannen luvun toinen pykälä).
uint16_t say_ordinal(const Token& token) {
    Digits number;
    read_digits(token.at, number);
    output_numeral(number.digits, number.count, {true, token.grammatical_case, SINGULAR});
    if (token.form == BEFORE_PART) return token.end;
    return token.form == WITH_ENDING ? skip_case_ending(token.end) : static_cast<uint16_t>(token.end + 1);
}
