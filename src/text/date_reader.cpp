#include "text/date_reader.h"

#include "text/grammatical_case.h"
#include "text/normaliser_output.h"
#include "text/number_case.h"
#include "text/number_reader.h"
#include "text/text_scan.h"

const char* const MONTH_NAMES[12] = {"tammi", "helmi", "maalis", "huhti", "touko",  "kesä",
                                     "heinä", "elo",   "syys",   "loka",  "marras", "joulu"};

namespace {

uint16_t value_at(uint16_t at, uint16_t end) {
    uint16_t value = 0;
    for (; at < end && value < 100; ++at) value = static_cast<uint16_t>(value * 10 + (char_at(at) - '0'));
    return value;
}

// The parts of a date: where its day and month end and where it does,
// past the year or the month's full stop.
struct DateParts {
    uint16_t day_end;
    uint16_t month_end;
    uint16_t end;
};

bool parse_date(uint16_t at, DateParts& date) {
    date.day_end = digits_end(at);
    if (date.day_end - at > 2 || char_at(date.day_end) != '.') return false;
    date.month_end = digits_end(date.day_end + 1);
    if (date.month_end - date.day_end > 3 || char_at(date.month_end) != '.') return false;
    const uint16_t day = value_at(at, date.day_end);
    const uint16_t month = value_at(date.day_end + 1, date.month_end);
    date.end = digits_end(date.month_end + 1);
    const uint16_t year_digits = static_cast<uint16_t>(date.end - date.month_end - 1);
    if (year_digits == 0) date.end = static_cast<uint16_t>(date.month_end + 1);
    return day >= 1 && day <= 31 && month >= 1 && month <= 12 && (year_digits % 2 == 0 && year_digits <= 4);
}

// The forms of olla that make a date after them a predicate: Juhla on 6.12.
const char* const COPULAS[] = {"on", "oli", "ovat", "olivat", "olisi", "ollut"};

// The day's case: a postposition's or a colon's after it, the partitive
// after ennen, the nominative after a form of olla or with no word before;
// otherwise the essive of a time adverbial (pidetään 6.12.: kuudentena).
GrammaticalCase date_case(uint16_t start, uint16_t end) {
    GrammaticalCase governed;
    if (governing_case_after(end, governed)) return governed;
    if (word_before_is(start, "ennen")) return PARTITIVE;
    if (!word_before_is(start, nullptr)) return NOMINATIVE;
    for (const char* copula : COPULAS)
        if (word_before_is(start, copula)) return NOMINATIVE;
    return ESSIVE;
}

// The day without its leading zero (05.06.), the month's name, the year.
void output_date(uint16_t at, const DateParts& date, GrammaticalCase grammatical_case) {
    if (char_at(at) == '0') ++at;
    output_numeral(scan_text + at, static_cast<uint16_t>(date.day_end - at), {true, grammatical_case, SINGULAR});
    const uint16_t month = value_at(date.day_end + 1, date.month_end);
    output_words(MONTH_NAMES[month - 1]);
    output_word_continued("kuuta", 5);
    if (date.end > date.month_end + 1)
        output_numeral(scan_text + date.month_end + 1, static_cast<uint16_t>(date.end - date.month_end - 1),
                       {false, NOMINATIVE, SINGULAR});
}

// Whether a name in a case of place follows the date at at: where it was
// (pidetään 5.3. Turussa, 6.12. Tampereelle), no new sentence.
bool place_follows(uint16_t at) {
    if (!is_space_at(at) || !is_upper_at(at + 1)) return false;
    const uint16_t end = letters_end(static_cast<uint16_t>(at + 1));
    const GrammaticalCase place = case_of_word(at_text(at + 1), static_cast<uint16_t>(end - at - 1));
    return place >= INESSIVE && place <= ALLATIVE;
}

// The full stop of a date that ends a sentence is the sentence's too.
uint16_t end_date(const DateParts& date) {
    if (char_at(date.end - 1) == '.' && sentence_follows(date.end) && !place_follows(date.end)) {
        output_mark('.');
        output_sentence_end();
    }
    return date.end;
}

}  // namespace

bool date_at(uint16_t start, uint16_t at) {
    DateParts date;
    return parse_date(at, date) && !label_before(start);
}

uint16_t read_date(uint16_t start, uint16_t at) {
    DateParts first;
    parse_date(at, first);
    DateParts second;
    const uint16_t second_at = static_cast<uint16_t>(first.end + 1);
    if (char_at(first.end) == '-' && parse_date(second_at, second)) {
        output_date(at, first, ELATIVE);
        output_date(second_at, second, ILLATIVE);
        return end_date(second);
    }
    output_date(at, first, date_case(start, first.end));
    return end_date(first);
}

uint16_t read_day_range(uint16_t start, uint16_t at) {
    const uint16_t day_end = digits_end(at);
    const uint16_t second_at = static_cast<uint16_t>(day_end + 2);
    DateParts second;
    if (char_at(day_end) != '.' || char_at(day_end + 1) != '-' || !parse_date(second_at, second) || label_before(start))
        return at;
    output_numeral(scan_text + at, static_cast<uint16_t>(day_end - at), {true, ELATIVE, SINGULAR});
    output_date(second_at, second, ILLATIVE);
    return end_date(second);
}
