#include "text/number_reader.h"

#include "text/date_reader.h"
#include "text/normaliser_output.h"
#include "text/number_case.h"
#include "text/number_words.h"
#include "text/symbol_words.h"
#include "text/text_scan.h"

namespace {

// A run of digits without thousands spaces longer than this is a code (an
// account, a reference), read digit by digit; with the spaces a number of
// up to NUMBER_DIGITS_MAX digits is read as words.
const uint16_t RUN_DIGITS_MAX = 12;

// A number's digits, its thousands groups joined.
struct Digits {
    char digits[NUMBER_DIGITS_MAX + 1];
    uint16_t count;
};

uint16_t value_of(const char* digits, uint16_t count) {
    uint16_t value = 0;
    for (uint16_t i = 0; i < count && value < 1000; ++i) value = static_cast<uint16_t>(value * 10 + (digits[i] - '0'));
    return value;
}

void output_digit_names(const char* digits, uint16_t count) {
    for (uint16_t i = 0; i < count; ++i) output_numeral(digits + i, 1, CARDINAL_NOMINATIVE);
}

// A decimal's fraction: one or two digits as a number in the number's form
// (3,25: kolme pilkku kaksikymmentäviisi; 3,5 %:lla: kolmella pilkku
// viidellä prosentilla), more digit by digit (3,14159).
void output_fraction(uint16_t at, uint16_t end, NumeralForm form) {
    if (end - at <= 2)
        output_numeral(at_text(at), static_cast<uint16_t>(end - at), form);
    else
        output_digit_names(at_text(at), static_cast<uint16_t>(end - at));
}

// Full stops between thousands groups, as some texts write them: Finnish
// writes a decimal with a comma, so a full stop before three digits after
// one to three is a separator (10.000, 1.000.000, 1.234,56), but for a
// label's one group (versio 1.100) or one that a number follows (3.100.2).
bool dotted_thousands_at(uint16_t at, uint16_t end) {
    if (end - at > 3 || char_at(at) == '0') return false;
    uint16_t groups = 0;
    while (char_at(end) == '.' && digits_end(end + 1) == end + 4) end = static_cast<uint16_t>(end + 4), ++groups;
    const bool decimal = char_at(end) == ',' && is_digit_at(end + 1);
    const bool number_follows = char_at(end) == '.' && is_digit_at(end + 1);
    return groups >= 2 || (groups == 1 && (decimal || (!label_before(at) && !number_follows)));
}

// The digits at at, with thousands groups: one to three digits without a
// leading zero, then groups of exactly three after single spaces (or full
// stops, where they are thousands separators). A longer
// run than RUN_DIGITS_MAX, or more than NUMBER_DIGITS_MAX digits, leave
// count past NUMBER_DIGITS_MAX. Returns the end.
uint16_t read_digits(uint16_t at, Digits& number) {
    uint16_t end = digits_end(at);
    number.count = 0;
    const uint16_t first = static_cast<uint16_t>(end - at);
    if (first > RUN_DIGITS_MAX) {
        number.count = NUMBER_DIGITS_MAX + 1;
        return end;
    }
    for (uint16_t i = at; i < end; ++i) number.digits[number.count++] = char_at(i);
    if (first > 3 || char_at(at) == '0') return end;
    const char separator = dotted_thousands_at(at, end) ? '.' : ' ';
    while (char_at(end) == separator && digits_end(end + 1) == end + 4) {
        for (uint16_t i = end + 1; i < end + 4; ++i) {
            if (number.count < NUMBER_DIGITS_MAX) number.digits[number.count] = char_at(i);
            ++number.count;
        }
        end = static_cast<uint16_t>(end + 4);
    }
    return end;
}

// A number too long for words is read from the text, digit by digit.
void output_number(uint16_t at, uint16_t end, const Digits& number, NumeralForm form) {
    if (number.count <= NUMBER_DIGITS_MAX) return output_numeral(number.digits, number.count, form);
    for (; at < end; ++at)
        if (is_digit_at(at)) output_numeral(at_text(at), 1, CARDINAL_NOMINATIVE);
}

bool is_one(const Digits& number) {
    uint16_t i = 0;
    while (i + 1 < number.count && number.digits[i] == '0') ++i;
    return number.count <= NUMBER_DIGITS_MAX && i + 1 == number.count && number.digits[i] == '1';
}

// The longest counted word written at at and ending there as a word does;
// its written length in length.
const CountedWord* counted_word_at(uint16_t at, uint16_t& length) {
    const CountedWord* found = nullptr;
    length = 0;
    const char first = char_at(at);
    for (uint16_t row = 0; row < COUNTED_WORD_COUNT; ++row) {
        const char* written = COUNTED_WORDS[row].written;
        if (written[0] != first) continue;
        uint16_t size = 0;
        while (written[size] != 0 && written[size] == char_at(at + size)) ++size;
        if (written[size] != 0 || size <= length) continue;
        if (is_letter_at(at + size) || is_digit_at(at + size)) continue;
        found = &COUNTED_WORDS[row];
        length = size;
    }
    return found;
}

// A currency written right before a number, as English writes it (€5,
// $5, £5): read after the number.
const char* const CURRENCIES[] = {"€", "$", "£"};

const CountedWord* currency_at(uint16_t at, uint16_t& length) {
    const char first = char_at(at);
    for (const char* currency : CURRENCIES) {
        if (currency[0] != first) continue;
        for (length = 0; currency[length] != 0 && char_at(at + length) == currency[length];) ++length;
        if (currency[length] == 0 && is_digit_at(at + length)) return find_counted_word(currency, length);
    }
    return nullptr;
}

// A case ending after a colon (5 km:n, 2026:n) is not read: it has given
// the number its case.
uint16_t skip_case_ending(uint16_t at) {
    uint16_t end;
    colon_case_at(at, end);
    return end;
}

// The form of a counted word after a number in grammatical_case: in the
// nominative after 1 the nominative, after any other the partitive; in
// every other case that case (viidellä kilometrillä).
void output_counted_word(const CountedWord& word, GrammaticalCase grammatical_case, bool one) {
    char words[COUNTED_WORD_SIZE];
    if (grammatical_case == NOMINATIVE || grammatical_case == PARTITIVE)
        grammatical_case = one ? NOMINATIVE : PARTITIVE;
    output_word(words, counted_word_form(word, grammatical_case, SINGULAR, words));
}

// The symbol or unit at at, right after a number or after one space, and
// where it ends; nullptr where there is none.
const CountedWord* unit_after(uint16_t at, uint16_t& end) {
    const uint16_t unit_at = char_at(at) == ' ' ? static_cast<uint16_t>(at + 1) : at;
    uint16_t length;
    const CountedWord* word = counted_word_at(unit_at, length);
    end = word != nullptr ? static_cast<uint16_t>(unit_at + length) : at;
    return word;
}

// A unit after a slash, with or without spaces (€/kk, km/h, € / kg): its
// "per" word.
uint16_t read_per_unit(uint16_t at) {
    const bool spaced = char_at(at) == ' ' && char_at(at + 1) == '/' && char_at(at + 2) == ' ';
    const uint16_t slash = spaced ? static_cast<uint16_t>(at + 1) : at;
    const uint16_t unit = static_cast<uint16_t>(slash + (spaced ? 2 : 1));
    if (char_at(slash) != '/' || !is_letter_at(unit)) return at;
    const uint16_t end = letters_end(unit);
    const char* word = per_unit_word(at_text(unit), static_cast<uint16_t>(end - unit));
    if (word == nullptr || is_digit_at(end)) return at;
    output_words(word);
    return end;
}

// The symbol or unit after a number, directly or after one space, in the
// form the number's case asks. A written form with a full stop (v., milj.)
// keeps it as the sentence's end where one follows. What a multiple
// written so counts comes after it: 1 milj. € is "yksi miljoona euroa".
uint16_t read_counted_word(uint16_t at, bool one, bool counted_may_follow, GrammaticalCase grammatical_case) {
    uint16_t end;
    const CountedWord* word = unit_after(at, end);
    if (word == nullptr) return skip_case_ending(at);
    output_counted_word(*word, grammatical_case, one);
    if (char_at(end - 1) == '.' && sentence_follows(end)) {
        output_mark('.');
        output_sentence_end();
        return end;
    }
    const bool multiple = char_at(end - 1) == '.';
    if (counted_may_follow && multiple) return read_counted_word(end, false, false, grammatical_case);
    return skip_case_ending(read_per_unit(end));
}

bool is_hour(uint16_t at, uint16_t end) {
    return end - at <= 2 && value_of(at_text(at), static_cast<uint16_t>(end - at)) <= 23;
}

bool is_minute(uint16_t at, uint16_t end) { return end - at == 2 && char_at(at) <= '5'; }

// The end of a time's minutes and seconds after its hour.
uint16_t time_end(uint16_t end) {
    while ((char_at(end) == '.' || char_at(end) == ':') && is_minute(end + 1, digits_end(end + 1)))
        end = static_cast<uint16_t>(end + 3);
    return end;
}

// A time in the case: its hour without the leading zero, its minutes and
// seconds with theirs (08.05: kahdeksan nolla viisi), but not 00.
void output_time(uint16_t hour, uint16_t hour_end, GrammaticalCase grammatical_case) {
    const NumeralForm form = {false, grammatical_case, SINGULAR};
    if (char_at(hour) == '0' && hour_end - hour == 2) ++hour;
    output_numeral(at_text(hour), static_cast<uint16_t>(hour_end - hour), form);
    for (uint16_t at = hour_end; at < time_end(hour_end); at = static_cast<uint16_t>(at + 3))
        if (char_at(at + 1) != '0' || char_at(at + 2) != '0') output_numeral(at_text(at + 1), 2, form);
}

// h.mm, h:mm and h:mm:ss: kello kaksitoista kolmekymmentä; a range of
// times from the first, in the elative, to the second, in the illative
// (9.00-18.00: yhdeksästä kahdeksaantoista).
uint16_t read_time(uint16_t hour, uint16_t hour_end) {
    const uint16_t end = time_end(hour_end);
    const uint16_t second = static_cast<uint16_t>(end + 1);
    const uint16_t second_hour_end = digits_end(second);
    if (char_at(end) == '-' && is_hour(second, second_hour_end) && time_end(second_hour_end) != second_hour_end) {
        output_time(hour, hour_end, ELATIVE);
        output_time(second, second_hour_end, ILLATIVE);
        return time_end(second_hour_end);
    }
    output_time(hour, hour_end, NOMINATIVE);
    return end;
}

// Digits joined by full stops that make no date or time (a version 1.2.3,
// a decimal point 1.5): each number, "piste" between them.
uint16_t read_dotted(uint16_t at) {
    uint16_t end = digits_end(at);
    output_cardinal(at_text(at), static_cast<uint16_t>(end - at));
    while (char_at(end) == '.' && is_digit_at(end + 1)) {
        output_words(address_word('.'));
        const uint16_t next = digits_end(end + 1);
        output_cardinal(at_text(end + 1), static_cast<uint16_t>(next - end - 1));
        end = next;
    }
    return end;
}

// Digits with a full stop and more digits behind: a date, a time or a
// dotted number.
uint16_t read_dotted_digits(uint16_t start, uint16_t at) {
    const uint16_t first_end = digits_end(at);
    const uint16_t second_end = digits_end(first_end + 1);
    const bool timed = is_hour(at, first_end) && is_minute(first_end + 1, second_end);
    if (date_at(start, at) && !(timed && after_clock_word())) return read_date(start, at);
    if (label_before(start) && !clock_before(start)) return read_dotted(at);
    if (timed) return read_time(at, first_end);
    return read_dotted(at);
}

// After a number and its full stop: a word in lower case, a digit, a comma,
// a dash or a closing bracket make it an ordinal (3. luku, 1., 2. ja 3.).
bool ordinal_follows(uint16_t at) {
    const char c = char_at(at);
    if (c == ',' || c == '-' || c == ')') return true;
    if (!is_space_at(at)) return false;
    while (is_space_at(at)) ++at;
    return is_digit_at(at) || (is_letter_at(at) && !is_upper_at(at));
}

// After ÷ the divisor is in the adessive (12 ÷ 4: kaksitoista jaettuna
// neljällä).
bool after_division(uint16_t at) {
    if (at > 0 && char_at(at - 1) == ' ') --at;
    return at >= 2 && char_at(at - 2) == '\xc3' && char_at(at - 1) == '\xb7';
}

// A fraction written as one character at at, its length in length.
const char* fraction_at(uint16_t at, uint16_t& length) {
    length = character_size_at(at);
    return static_cast<uint8_t>(char_at(at)) >= 0x80 ? fraction_word(at_text(at), length) : nullptr;
}

// Digits read digit by digit in their groups, apart by spaces or dashes: a
// telephone number (+358 40 123 4567, 040-1234567) or a postcode.
uint16_t read_phone_number(uint16_t at) {
    uint16_t end = at;
    do {
        const uint16_t group_end = digits_end(end);
        output_digit_names(at_text(end), static_cast<uint16_t>(group_end - end));
        end = static_cast<uint16_t>(group_end + 1);
    } while ((char_at(end - 1) == ' ' || char_at(end - 1) == '-') && is_digit_at(end));
    return static_cast<uint16_t>(end - 1);
}

// A digit over a greater one and a word or the sentence's end after (3/4
// äänestäjistä, jäljellä 1/4.): a fraction, not a date or a ratio (24/7).
bool is_fraction(uint16_t at, uint16_t end) {
    const char numerator = char_at(at);
    const char denominator = char_at(end + 1);
    const bool word_after = char_at(end + 2) == ' ' && is_letter_at(end + 3);
    return end - at == 1 && denominator > numerator && numerator > '0' &&
           (word_after || (char_at(end + 2) == '.' && sentence_follows(end + 3)));
}

// n/d as Finnish says it: puoli, kolme neljäsosaa, yksi kolmasosa.
uint16_t read_fraction(uint16_t end) {
    const char numerator = char_at(end - 1);
    const char denominator = char_at(end + 1);
    if (denominator == '2') {
        output_words(FRACTION_WORDS[0].spoken);
    } else {
        if (numerator > '1') output_numeral(at_text(end - 1), 1, CARDINAL_NOMINATIVE);
        output_numeral(at_text(end + 1), 1, ORDINAL_NOMINATIVE);
        const bool many = numerator > '1';
        output_word_continued(PARTS_WORD, many ? sizeof PARTS_WORD - 1 : sizeof PARTS_WORD - 2);
    }
    return read_counted_word(static_cast<uint16_t>(end + 2), false, true, NOMINATIVE);
}

// Whether the count digits of a are less than those of b.
bool is_less(const char* a, const char* b, uint16_t count) {
    for (uint16_t i = 0; i < count; ++i)
        if (a[i] != b[i]) return a[i] < b[i];
    return false;
}

// A range of counts (5-10 henkeä, klo 9-17) as Finnish says it: from the
// first, in the elative, to the second, in the illative (viidestä kymmeneen
// henkeä); where the noun after gives a case of its own, both in it with a
// pause between (viiden-kymmenen kilometrin). Years (1939-1945), scores
// (2-1) and labels (sivut 5-10) are read as they stand, with the pause.
uint16_t read_range(uint16_t start, uint16_t at, uint16_t end, const Digits& first) {
    Digits second;
    const uint16_t second_at = static_cast<uint16_t>(end + 1);
    const uint16_t second_end = read_digits(second_at, second);
    uint16_t unit_end;
    const CountedWord* unit = unit_after(second_end, unit_end);
    uint16_t colon_end;
    const GrammaticalCase grammatical_case =
        unit != nullptr ? colon_case_at(unit_end, colon_end) : case_after_number(second_end);
    // A second number no greater than the first is a score (2-1), no range.
    const bool score = second.count < first.count ||
                       (second.count == first.count && !is_less(first.digits, second.digits, first.count));
    const bool years = first.count == 4 && second.count == 4;
    const bool from_to = grammatical_case == NOMINATIVE || grammatical_case == PARTITIVE;
    const bool decimal = (char_at(second_end) == ',' || char_at(second_end) == '.') && is_digit_at(second_end + 1);
    if (score && !decimal) {
        output_number(at, end, first, CARDINAL_NOMINATIVE);
        output_mark('-');
        output_number(second_at, second_end, second, CARDINAL_NOMINATIVE);
        return second_end;
    }
    if (years || (label_before(start) && !clock_before(start)) || !from_to || decimal) {
        output_number(at, end, first, {false, from_to ? NOMINATIVE : grammatical_case, SINGULAR});
        output_mark('-');
        return second_at;
    }
    output_number(at, end, first, {false, ELATIVE, SINGULAR});
    output_number(second_at, second_end, second, {false, ILLATIVE, SINGULAR});
    return read_counted_word(second_end, false, true, NOMINATIVE);
}

}  // namespace

void output_numeral(const char* digits, uint16_t count, NumeralForm form) {
    if (count > NUMBER_DIGITS_MAX || (count > 1 && digits[0] == '0')) return output_digit_names(digits, count);
    char words[NUMBER_WORDS_SIZE];
    output_word(words, numeral_words(digits, count, form, words));
}

void output_cardinal(const char* digits, uint16_t count) {
    if (count > NUMBER_DIGITS_MAX || (count > 1 && digits[0] == '0')) return output_digit_names(digits, count);
    char words[NUMBER_WORDS_SIZE];
    output_word(words, cardinal_words(digits, count, words));
}

bool number_starts_at(uint16_t at) {
    if (is_digit_at(at)) return true;
    uint16_t length;
    if (currency_at(at, length) != nullptr || fraction_at(at, length) != nullptr) return true;
    const char c = char_at(at);
    if ((c != '-' && c != '+') || !is_digit_at(at + 1)) return false;
    return at == 0 || is_space_at(at - 1) || char_at(at - 1) == '(' || is_quote_at(at - 1);
}

uint16_t read_number(uint16_t at) {
    const uint16_t start = at;
    uint16_t length = 0;
    if (const char* fraction = fraction_at(at, length)) {
        output_words(fraction);
        return read_counted_word(static_cast<uint16_t>(at + length), false, true, NOMINATIVE);
    }
    const CountedWord* currency = currency_at(at, length);
    if (currency != nullptr) {
        at = static_cast<uint16_t>(at + length);
    } else if (!is_digit_at(at)) {
        output_words(char_at(at) == '-' ? MINUS_WORD : symbol_word("+", 1));
        ++at;
    }

    const uint16_t run_end = digits_end(at);
    // +358 40 ...: a country's code before a number's groups.
    if (char_at(start) == '+' && run_end - at >= 3 && char_at(run_end) == ' ' && is_digit_at(run_end + 1))
        return read_phone_number(at);
    if (char_at(run_end) == '.' && is_digit_at(run_end + 1) && currency == nullptr && !dotted_thousands_at(at, run_end))
        return read_dotted_digits(start, at);
    // h:mm is written only for a time of day, which is said with kello
    // before it (18:45: kello kahdeksantoista neljäkymmentäviisi).
    if (char_at(run_end) == ':' && is_hour(at, run_end) && is_minute(run_end + 1, digits_end(run_end + 1))) {
        if (!after_clock_word()) output_words(CLOCK_WORD);
        return read_time(at, run_end);
    }

    const uint16_t day_range_end = read_day_range(start, at);
    if (day_range_end != at) return day_range_end;
    Digits number;
    uint16_t end = read_digits(at, number);
    const bool labelled = label_before(start);
    // A year's full stop before a number ends a sentence (1945. 1950-luvulla).
    const bool before_number = is_digit_at(end + 2) && number.count >= 4;
    if (char_at(end) == '.' && currency == nullptr && ordinal_follows(end + 1) && !before_number) {
        if (number.count <= NUMBER_DIGITS_MAX) {
            const GrammaticalCase grammatical_case = labelled ? NOMINATIVE : case_after_number(end + 1);
            output_numeral(number.digits, number.count, {true, grammatical_case, SINGULAR});
            return static_cast<uint16_t>(end + 1);
        }
    }
    // A number with a leading zero is a telephone number (040 123 4567,
    // 040-1234567); five digits before a name or after a postcode's word a
    // postcode (33100 Tampere, postinumeroalueella 40100); 112 that counts
    // nothing the emergency number (Soita 112.).
    const bool postcode = end - at == 5 && number.count == 5 &&
                          ((char_at(end) == ' ' && is_upper_at(end + 1)) || word_before_begins(start, "postinumero"));
    const bool emergency = end - at == 3 && value_of(number.digits, 3) == 112 && !is_space_at(end);
    if ((number.count > 1 && char_at(at) == '0') || postcode || emergency) return read_phone_number(at);
    if (char_at(end) == '/' && is_fraction(at, end)) return read_fraction(end);
    if (const char* fraction = fraction_at(end, length)) {
        // 1½ is puolitoista, 2½ kaksi ja puoli.
        if (is_one(number) && fraction == FRACTION_WORDS[0].spoken) {
            output_words(HALF_PAST_ONE_WORD);
        } else {
            output_number(at, end, number, CARDINAL_NOMINATIVE);
            output_words(AND_WORD);
            output_words(fraction);
        }
        return read_counted_word(static_cast<uint16_t>(end + length), false, true, NOMINATIVE);
    }
    if (char_at(end) == '-' && is_digit_at(end + 1) && currency == nullptr) return read_range(start, at, end, number);
    bool one = is_one(number);
    const uint16_t number_end = end;
    uint16_t fraction_end = end;
    if (char_at(end) == ',' && is_digit_at(end + 1)) {
        fraction_end = digits_end(end + 1);
        one = false;
    }

    // The case from what follows: a unit's colon ending (40 km:n), the
    // number's own (5:llä), or the word after it.
    uint16_t unit_end;
    const CountedWord* unit = currency != nullptr ? currency : unit_after(fraction_end, unit_end);
    GrammaticalCase grammatical_case = NOMINATIVE;
    uint16_t colon_end;
    if (unit != nullptr)
        grammatical_case = colon_case_at(currency != nullptr ? fraction_end : unit_end, colon_end);
    else if (labelled)
        grammatical_case = colon_case_at(fraction_end, colon_end);
    else if (after_division(start))
        grammatical_case = ADESSIVE;
    else
        grammatical_case = case_after_number(fraction_end);
    // § numbers a section: 2 § is toinen pykälä, 12 §:n kahdennentoista
    // pykälän.
    const bool section = unit != nullptr && unit == find_counted_word("§", sizeof "§" - 1) && currency == nullptr;
    const NumeralForm form = {section, grammatical_case == PARTITIVE && !section ? NOMINATIVE : grammatical_case,
                              SINGULAR};
    output_number(at, number_end, number, form);
    end = fraction_end;
    if (fraction_end != number_end) {
        output_words(DECIMAL_COMMA_WORD);
        output_fraction(static_cast<uint16_t>(number_end + 1), fraction_end, form);
    }
    if (currency != nullptr) {
        output_counted_word(*currency, grammatical_case, one);
        return skip_case_ending(read_per_unit(end));
    }
    if (char_at(end) == '-' && is_letter_at(end + 1)) {
        output_space();
        return static_cast<uint16_t>(end + 1);
    }
    return read_counted_word(end, one || section, true, grammatical_case);
}
