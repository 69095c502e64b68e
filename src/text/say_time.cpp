#include "text/normaliser_output.h"
#include "text/number_case.h"
#include "text/numeral_output.h"
#include "text/text_scan.h"
#include "text/verbalisers.h"

namespace {

// A time in the case: its hour without the leading zero, its minutes and
// seconds with theirs (08.05: kahdeksan nolla viisi), but not 00.
void output_time(uint16_t hour, uint16_t hour_end, GrammaticalCase grammatical_case) {
    const NumeralForm form = {false, grammatical_case, SINGULAR};
    if (char_at(hour) == '0' && hour_end - hour == 2) ++hour;
    output_numeral(at_text(hour), static_cast<uint16_t>(hour_end - hour), form);
    for (uint16_t at = hour_end; at < time_end(hour_end); at = static_cast<uint16_t>(at + 3))
        if (char_at(at + 1) != '0' || char_at(at + 2) != '0') output_numeral(at_text(at + 1), 2, form);
}

}  // namespace

// h.mm, h:mm and h:mm:ss: kello kaksitoista kolmekymmentä, h:mm being
// written only for a time of day, which is said with kello before it
// (18:45: kello kahdeksantoista neljäkymmentäviisi); a range of times from
// the first, in the elative, to the second, in the illative (9.00-18.00:
// yhdeksästä kahdeksaantoista).
uint16_t say_time(const Token& token) {
    if (char_at(token.end) == ':' && !after_clock_word() && !clock_is_before(token.start)) output_words(CLOCK_WORD);
    const uint16_t end = time_end(token.end);
    if (token.form != RANGE) {
        output_time(token.at, token.end, NOMINATIVE);
        return end;
    }
    const uint16_t second = static_cast<uint16_t>(end + 1);
    const uint16_t second_hour_end = digits_end(second);
    output_time(token.at, token.end, ELATIVE);
    output_time(second, second_hour_end, ILLATIVE);
    return time_end(second_hour_end);
}
