#include "seam/text_length.h"
#include "text/counted_word_output.h"
#include "text/normaliser_output.h"
#include "text/number_case.h"
#include "text/numeral_output.h"
#include "text/symbol_words.h"
#include "text/text_scan.h"
#include "text/verbalisers.h"

namespace {

// A time in the case: its hour without the leading zero, its minutes and
// seconds with theirs (08.05: kahdeksan nolla viisi), but not the 00s at
// its end (10.00: kymmenen; 10:00:30: kymmenen nolla nolla kolmekymmentä)
// unless whole.
void output_time(uint16_t hour, uint16_t hour_end, GrammaticalCase grammatical_case, bool whole = false) {
    const NumeralForm form = {false, grammatical_case, SINGULAR};
    if (char_at(hour) == '0' && hour_end - hour == 2) ++hour;
    output_numeral(at_text(hour), static_cast<uint16_t>(hour_end - hour), form);
    uint16_t said_end = time_end(hour_end);
    while (!whole && said_end > hour_end && char_at(said_end - 1) == '0' && char_at(said_end - 2) == '0')
        said_end = static_cast<uint16_t>(said_end - 3);
    for (uint16_t at = hour_end; at < said_end; at = static_cast<uint16_t>(at + 3))
        output_numeral(at_text(at + 1), 2, form);
}

// The count from at to end, without a leading zero, and its unit's word
// in the form a count in the nominative takes (yksi tunti, viisitoista
// minuuttia); nothing for a count of 00.
void output_count(uint16_t at, uint16_t end, const char* unit) {
    if (char_at(at) == '0' && end - at == 2) ++at;
    if (char_at(at) == '0') return;
    output_numeral(at_text(at), static_cast<uint16_t>(end - at), CARDINAL_NOMINATIVE);
    const bool one = end - at == 1 && char_at(at) == '1';
    output_counted_word(find_counted_word(unit, length_of(unit)), NOMINATIVE, one);
}

// A race's time by its units (2.15.30: kaksi tuntia viisitoista minuuttia
// kolmekymmentä sekuntia; 1.45,32: yksi minuutti neljäkymmentäviisi
// pilkku kolmekymmentäkaksi sekuntia); returns its end.
uint16_t output_duration(uint16_t at, uint16_t first_end) {
    const uint16_t second = static_cast<uint16_t>(first_end + 1);
    const uint16_t second_end = static_cast<uint16_t>(second + 2);
    if (char_at(second_end) == char_at(first_end) && time_end(first_end) == second_end + 3) {
        output_count(at, first_end, "h");
        output_count(second, second_end, "min");
        output_count(static_cast<uint16_t>(second_end + 1), static_cast<uint16_t>(second_end + 3), "s");
        return static_cast<uint16_t>(second_end + 3);
    }
    output_count(at, first_end, "min");
    if (char_at(second_end) != ',') {
        output_count(second, second_end, "s");
        return second_end;
    }
    const uint16_t seconds = char_at(second) == '0' ? static_cast<uint16_t>(second + 1) : second;
    output_numeral(at_text(seconds), static_cast<uint16_t>(second_end - seconds), CARDINAL_NOMINATIVE);
    output_words(DECIMAL_COMMA_WORD);
    const uint16_t hundredths = static_cast<uint16_t>(second_end + 1);
    const uint16_t hundredths_end = digits_end(hundredths);
    output_numeral(at_text(hundredths), static_cast<uint16_t>(hundredths_end - hundredths), CARDINAL_NOMINATIVE);
    output_counted_word(find_counted_word("s", 1), NOMINATIVE, false);
    return hundredths_end;
}

// The words for the universal time that ISO 8601 writes Z, and before
// an offset from it.
const char UTC_WORDS[] = "uu tee see";

// The zone after a time that a date's T began (2006-08-14T02:34:56Z,
// T02:34:56+02:00: uu tee see plus kaksi); returns its end, at where none
// follows.
uint16_t output_zone(uint16_t at) {
    if (char_at(at) == 'Z' && !is_letter_at(at + 1) && !is_digit_at(at + 1)) {
        output_words(UTC_WORDS);
        return static_cast<uint16_t>(at + 1);
    }
    const uint16_t hour = static_cast<uint16_t>(at + 1);
    const bool offset = (char_at(at) == '+' || char_at(at) == '-') && digits_end(hour) == hour + 2 &&
                        is_hour(hour, static_cast<uint16_t>(hour + 2)) &&
                        time_end(static_cast<uint16_t>(hour + 2)) == hour + 5;
    if (!offset || is_digit_at(hour + 5)) return at;
    output_words(UTC_WORDS);
    output_words(char_at(at) == '+' ? "plus" : MINUS_WORD);
    output_time(hour, static_cast<uint16_t>(hour + 2), NOMINATIVE);
    return static_cast<uint16_t>(hour + 5);
}

}  // namespace

// h.mm, h:mm and h:mm:ss: kello kaksitoista kolmekymmentä, h:mm being
// written only for a time of day, which is said with kello before it
// (18:45: kello kahdeksantoista neljäkymmentäviisi); a range of times from
// the first, in the elative, to the second, in the illative (9.00-18.00:
// yhdeksästä kahdeksaantoista).
uint16_t say_time(const Token& token) {
    if (token.form == DURATION) return output_duration(token.at, token.end);
    if (char_at(token.end) == ':' && !after_clock_word() && !clock_is_before(token.start)) output_words(CLOCK_WORD);
    const uint16_t end = time_end(token.end);
    if (token.form != RANGE) {
        const bool fraction =
            end == token.end + 6 && (char_at(end) == '.' || char_at(end) == ',') && is_digit_at(end + 1);
        const uint16_t fraction_end = fraction ? digits_end(end + 1) : end;
        // A log's fraction of a second is not said (T10:00:00.123Z).
        if (char_at(token.at - 1) == 'T') {
            output_time(token.at, token.end, NOMINATIVE);
            return output_zone(fraction_end);
        }
        // Elsewhere it is, as a decimal's (10:00:00.5: kymmenen nolla nolla
        // nolla nolla pilkku viisi), and an offset from the universal time
        // after a time (12:00+02:00), where a dash would be a range.
        output_time(token.at, token.end, token.grammatical_case, fraction);
        if (fraction) output_decimals(static_cast<uint16_t>(end + 1), fraction_end, CARDINAL_NOMINATIVE);
        return char_at(fraction_end) == '+' ? output_zone(fraction_end) : fraction_end;
    }
    const uint16_t second = static_cast<uint16_t>(end + 1);
    const uint16_t second_hour_end = digits_end(second);
    output_time(token.at, token.end, ELATIVE);
    output_time(second, second_hour_end, ILLATIVE);
    return time_end(second_hour_end);
}
