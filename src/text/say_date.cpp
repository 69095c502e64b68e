#include "text/counted_word_output.h"
#include "text/month_names.h"
#include "text/normaliser_output.h"
#include "text/number_case.h"
#include "text/numeral_output.h"
#include "text/text_scan.h"
#include "text/verbalisers.h"

namespace {

uint16_t month_at(uint16_t at, uint16_t end) {
    uint16_t value = 0;
    for (; at < end && value < 100; ++at) value = static_cast<uint16_t>(value * 10 + (char_at(at) - '0'));
    return value;
}

// The day without its leading zero (05.06.), the month's name, the year
// where it has one (year_end past year).
void output_day_month_year(uint16_t day, uint16_t day_end, uint16_t month, uint16_t year, uint16_t year_end,
                           GrammaticalCase grammatical_case) {
    if (char_at(day) == '0') ++day;
    output_numeral(at_text(day), static_cast<uint16_t>(day_end - day), {true, grammatical_case, SINGULAR});
    output_words(month_name(month));
    output_word_continued("kuuta", 5);
    if (year_end > year) output_numeral(at_text(year), static_cast<uint16_t>(year_end - year), CARDINAL_NOMINATIVE);
}

void output_date(uint16_t at, const DateParts& date, GrammaticalCase grammatical_case) {
    const uint16_t year = static_cast<uint16_t>(date.month_end + 1);
    output_day_month_year(at, date.day_end, month_at(date.day_end + 1, date.month_end), year,
                          date.end > year ? date.end : year, grammatical_case);
}

// Whether a name in a case of place follows the date at at: where it was
// (pidetään 5.3. Turussa, 6.12. Tampereelle), no new sentence.
bool place_follows(uint16_t at) {
    if (!is_space_at(at) || !is_upper_at(at + 1)) return false;
    const uint16_t end = letters_end(static_cast<uint16_t>(at + 1));
    const GrammaticalCase place = case_of_word(at_text(at + 1), static_cast<uint16_t>(end - at - 1));
    return place >= INESSIVE && place <= ALLATIVE;
}

// The full stop of a date that ends a sentence is the sentence's too; a
// case ending after a colon has given the date its case (6.12.:nä).
uint16_t end_date(const DateParts& date) {
    if (char_at(date.end - 1) == '.' && sentence_follows(date.end) && !place_follows(date.end)) {
        output_mark('.');
        output_sentence_end();
    }
    return skip_case_ending(date.end);
}

}  // namespace

// Dates as a newsreader reads them: the day an ordinal in the case its
// sentence gives it, the month by its name in the partitive, the year a
// cardinal (24.12.2026: kahdeskymmenesneljäs joulukuuta
// kaksituhattakaksikymmentäkuusi; pidetään 6.12.: kuudentena joulukuuta);
// ranges from the first day to the second (5.-7.6.: viidennestä
// seitsemänteen kesäkuuta); ISO 8601's 2025-03-15 as the same words, and
// a time after its T as a time.
uint16_t say_date(const Token& token) {
    DateParts first;
    DateParts second;
    if (token.form == DAY_RANGE) {
        const uint16_t second_at = static_cast<uint16_t>(token.end + 2);
        parse_date(second_at, second);
        output_numeral(at_text(token.at), static_cast<uint16_t>(token.end - token.at), {true, ELATIVE, SINGULAR});
        output_date(second_at, second, ILLATIVE);
        return end_date(second);
    }
    if (token.form == YEAR_FIRST) {
        const uint16_t at = token.at;
        const uint16_t end = static_cast<uint16_t>(at + ISO_DATE_LENGTH);
        output_day_month_year(static_cast<uint16_t>(at + 8), end,
                              month_at(static_cast<uint16_t>(at + 5), static_cast<uint16_t>(at + 7)), at,
                              static_cast<uint16_t>(at + 4), token.grammatical_case);
        // A time joined on with T (2006-08-14T02:34:56) is read on its own.
        return char_at(end) == 'T' && is_digit_at(end + 1) ? static_cast<uint16_t>(end + 1) : skip_case_ending(end);
    }
    parse_date(token.at, first);
    if (token.form != RANGE) {
        output_date(token.at, first, token.grammatical_case);
        return end_date(first);
    }
    const uint16_t second_at = static_cast<uint16_t>(first.end + 1);
    parse_date(second_at, second);
    output_date(token.at, first, ELATIVE);
    output_date(second_at, second, ILLATIVE);
    return end_date(second);
}
