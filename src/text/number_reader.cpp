#include "text/number_reader.h"

#include "text/normaliser_output.h"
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
    for (uint16_t i = 0; i < count; ++i) output_words(digit_name(digits[i]));
}

void output_ordinal(const char* digits, uint16_t count) {
    char words[NUMBER_WORDS_SIZE];
    const uint16_t length = ordinal_words(digits, count, words);
    if (length > 0)
        output_word(words, length);
    else
        output_cardinal(digits, count);
}

// An hour is read without its leading zero, its minutes with theirs (08.05:
// kahdeksan nolla viisi).
void output_without_zeros(const char* digits, uint16_t count) {
    char words[NUMBER_WORDS_SIZE];
    output_word(words, cardinal_words(digits, count, words));
}

// The minutes or seconds of a time: "00" is not read.
void output_minutes(uint16_t at) {
    if (char_at(at) != '0' || char_at(at + 1) != '0') output_cardinal(at_text(at), 2);
}

// A decimal's fraction: one or two digits as a number (3,25: kolme pilkku
// kaksikymmentäviisi), more digit by digit (3,14159).
void output_fraction(uint16_t at, uint16_t end) {
    if (end - at <= 2)
        output_cardinal(at_text(at), static_cast<uint16_t>(end - at));
    else
        output_digit_names(at_text(at), static_cast<uint16_t>(end - at));
}

// The digits at at, with thousands groups: one to three digits without a
// leading zero, then groups of exactly three after single spaces. A longer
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
    while (char_at(end) == ' ' && digits_end(end + 1) == end + 4) {
        for (uint16_t i = end + 1; i < end + 4; ++i) {
            if (number.count < NUMBER_DIGITS_MAX) number.digits[number.count] = char_at(i);
            ++number.count;
        }
        end = static_cast<uint16_t>(end + 4);
    }
    return end;
}

// A number too long for words is read from the text, digit by digit.
void output_number(uint16_t at, uint16_t end, const Digits& number) {
    if (number.count <= NUMBER_DIGITS_MAX) return output_cardinal(number.digits, number.count);
    for (; at < end; ++at)
        if (is_digit_at(at)) output_words(digit_name(char_at(at)));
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

// A case ending after a colon (5 km:n, 2026:n) is not read.
uint16_t skip_case_ending(uint16_t at) {
    if (char_at(at) != ':' || !is_letter_at(at + 1)) return at;
    ++at;
    while (is_letter_at(at)) at = static_cast<uint16_t>(at + character_size_at(at));
    return at;
}

// The symbol or unit after a number, directly or after one space, in the
// form the number asks: after 1 the singular, after any other the
// partitive. A written form with a full stop (v., milj.) keeps it as the
// sentence's end where one follows. What a multiple written so counts
// comes after it in the partitive: 1 milj. € is "yksi miljoona euroa".
uint16_t read_counted_word(uint16_t at, bool one, bool counted_may_follow) {
    const uint16_t unit_at = char_at(at) == ' ' ? static_cast<uint16_t>(at + 1) : at;
    uint16_t length;
    const CountedWord* word = counted_word_at(unit_at, length);
    if (word == nullptr) return skip_case_ending(at);
    output_words(one ? word->one : word->many);
    const uint16_t end = static_cast<uint16_t>(unit_at + length);
    if (char_at(end - 1) == '.' && sentence_follows(end)) {
        output_mark('.');
        output_sentence_end();
        return end;
    }
    const bool multiple = char_at(end - 1) == '.';
    return counted_may_follow && multiple ? read_counted_word(end, false, false) : skip_case_ending(end);
}

bool is_day(uint16_t at, uint16_t end) {
    const uint16_t value = value_of(at_text(at), static_cast<uint16_t>(end - at));
    return end - at <= 2 && value >= 1 && value <= 31;
}

bool is_month(uint16_t at, uint16_t end) {
    const uint16_t value = value_of(at_text(at), static_cast<uint16_t>(end - at));
    return end - at <= 2 && value >= 1 && value <= 12;
}

bool is_hour(uint16_t at, uint16_t end) {
    return end - at <= 2 && value_of(at_text(at), static_cast<uint16_t>(end - at)) <= 23;
}

bool is_minute(uint16_t at, uint16_t end) { return end - at == 2 && char_at(at) <= '5'; }

// The full stop of a date that ends a sentence is the sentence's too.
uint16_t end_date(uint16_t end) {
    if (sentence_follows(end)) {
        output_mark('.');
        output_sentence_end();
    }
    return end;
}

// d.m.yyyy and d.m.: the day and the month as ordinals, the year as a
// cardinal (24.12.2026: kahdeskymmenesneljäs kahdestoista
// kaksituhattakaksikymmentäkuusi; a two-digit year as written).
uint16_t read_date(uint16_t day, uint16_t day_end, uint16_t month_end) {
    const uint16_t month = static_cast<uint16_t>(day_end + 1);
    output_ordinal(at_text(day), static_cast<uint16_t>(day_end - day));
    output_ordinal(at_text(month), static_cast<uint16_t>(month_end - month));
    const uint16_t year = static_cast<uint16_t>(month_end + 1);
    const uint16_t year_end = digits_end(year);
    if (year_end == year) return end_date(year);
    output_cardinal(at_text(year), static_cast<uint16_t>(year_end - year));
    return year_end;
}

// h.mm, h:mm and h:mm:ss: kello kaksitoista kolmekymmentä.
uint16_t read_time(uint16_t hour, uint16_t hour_end) {
    output_without_zeros(at_text(hour), static_cast<uint16_t>(hour_end - hour));
    uint16_t end = hour_end;
    while ((char_at(end) == '.' || char_at(end) == ':') && is_minute(end + 1, digits_end(end + 1))) {
        output_minutes(end + 1);
        end = static_cast<uint16_t>(end + 3);
    }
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
uint16_t read_dotted_digits(uint16_t at) {
    const uint16_t first_end = digits_end(at);
    const uint16_t second_end = digits_end(first_end + 1);
    const bool dated = is_day(at, first_end) && is_month(first_end + 1, second_end) && char_at(second_end) == '.';
    const bool timed = is_hour(at, first_end) && is_minute(first_end + 1, second_end);
    if (dated && !(timed && after_clock_word())) return read_date(at, first_end, second_end);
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

}  // namespace

void output_cardinal(const char* digits, uint16_t count) {
    if (count > NUMBER_DIGITS_MAX || (count > 1 && digits[0] == '0')) return output_digit_names(digits, count);
    char words[NUMBER_WORDS_SIZE];
    output_word(words, cardinal_words(digits, count, words));
}

bool number_starts_at(uint16_t at) {
    if (is_digit_at(at)) return true;
    uint16_t length;
    if (currency_at(at, length) != nullptr) return true;
    const char c = char_at(at);
    if ((c != '-' && c != '+') || !is_digit_at(at + 1)) return false;
    return at == 0 || is_space_at(at - 1) || char_at(at - 1) == '(' || is_quote_at(at - 1);
}

uint16_t read_number(uint16_t at) {
    uint16_t length = 0;
    const CountedWord* currency = currency_at(at, length);
    if (currency != nullptr) {
        at = static_cast<uint16_t>(at + length);
    } else if (!is_digit_at(at)) {
        output_words(char_at(at) == '-' ? MINUS_WORD : symbol_word("+", 1));
        ++at;
    }

    const uint16_t run_end = digits_end(at);
    if (char_at(run_end) == '.' && is_digit_at(run_end + 1) && currency == nullptr) return read_dotted_digits(at);
    // h:mm is written only for a time of day, which is said with kello
    // before it (18:45: kello kahdeksantoista neljäkymmentäviisi).
    if (char_at(run_end) == ':' && is_hour(at, run_end) && is_minute(run_end + 1, digits_end(run_end + 1))) {
        if (!after_clock_word()) output_words(CLOCK_WORD);
        return read_time(at, run_end);
    }

    Digits number;
    uint16_t end = read_digits(at, number);
    if (char_at(end) == '.' && currency == nullptr && ordinal_follows(end + 1)) {
        if (number.count <= NUMBER_DIGITS_MAX) {
            output_ordinal(number.digits, number.count);
            return static_cast<uint16_t>(end + 1);
        }
    }
    output_number(at, end, number);
    // A number with a leading zero is a telephone number, whose groups after
    // it are read digit by digit too (040 123 4567).
    if (number.count > 1 && char_at(at) == '0') {
        while (char_at(end) == ' ' && is_digit_at(end + 1)) {
            const uint16_t group_end = digits_end(end + 1);
            output_digit_names(at_text(end + 1), static_cast<uint16_t>(group_end - end - 1));
            end = group_end;
        }
        return end;
    }
    bool one = is_one(number);
    if (char_at(end) == ',' && is_digit_at(end + 1)) {
        const uint16_t fraction_end = digits_end(end + 1);
        output_words(DECIMAL_COMMA_WORD);
        output_fraction(static_cast<uint16_t>(end + 1), fraction_end);
        end = fraction_end;
        one = false;
    }
    if (currency != nullptr) {
        output_words(one ? currency->one : currency->many);
        return skip_case_ending(end);
    }
    // A range (5-10) is read with a pause where the dash is.
    if (char_at(end) == '-' && is_digit_at(end + 1)) {
        output_mark('-');
        return static_cast<uint16_t>(end + 1);
    }
    if (char_at(end) == '-' && is_letter_at(end + 1)) {
        output_space();
        return static_cast<uint16_t>(end + 1);
    }
    return read_counted_word(end, one, true);
}
