/*
 * Tests and measures what is written around a number's digits, working on positions in the text
 * and keeping nothing between calls. A caller passes a start, often with the end of the digit run
 * there, and gets back a truth value, a table row or a new end. The functions that look for
 * something after a number leave the end where it was when that is absent, so a caller can compare
 * the two positions. read_digits joins thousands groups by the verdict of dotted_thousands_at, and
 * the date and fraction tests share date_value_at.
 */
#include "text/number_scan.h"

#include "data/tsv_table.h"
#include "text/byte_classes.h"
#include "text/number_case.h"
#include "text/text_scan.h"

namespace {

// A run of digits without thousands spaces longer than this is a code (an
// account, a reference), read digit by digit; with the spaces a number of
// up to NUMBER_DIGITS_MAX digits is read as words.
const uint16_t RUN_DIGITS_MAX = 12;

// The longest counted word written at at and ending there as a word does;
// its written length in length.
uint16_t counted_word_at(uint16_t at, uint16_t& length) {
    // Each longer match replaces the one before, so the table's order matters only between rows
    // written alike, where the first stays.
    uint16_t found = NO_ROW;
    length = 0;
    const char first = char_at(at);
    for (uint16_t row = 0; row < COUNTED_WORD_TABLE.rows; ++row) {
        const char* written = table_field(COUNTED_WORD_TABLE, row, 0);
        if (written[0] != first) continue;
        uint16_t size = 0;
        while (written[size] != 0 && written[size] == char_at(at + size)) ++size;
        if (written[size] != 0 || size <= length) continue;
        // Without this a one-letter unit would be found at the start of a word that begins with
        // it.
        if (is_letter_at(at + size) || is_digit_at(at + size)) continue;
        found = row;
        length = size;
    }
    return found;
}

// A currency written right before a number, as English writes it: read
// after the number.
const char* const CURRENCIES[] = {"€", "$", "£"};

uint16_t date_value_at(uint16_t at, uint16_t end) {
    uint16_t value = 0;
    // Stopping once the value reaches 100 keeps it at 999 at the most: three digits come out
    // exactly, as a fraction's denominator needs, and an empty run gives 0, which the date tests
    // refuse.
    for (; at < end && value < 100; ++at) value = static_cast<uint16_t>(value * 10 + (char_at(at) - '0'));
    return value;
}

}  // namespace

uint16_t value_of(const char* digits, uint16_t count) {
    uint16_t value = 0;
    // Stops once the value has four digits, so 12345 gives 1234 and a long run can't overflow 16
    // bits.
    for (uint16_t i = 0; i < count && value < 1000; ++i) value = static_cast<uint16_t>(value * 10 + (digits[i] - '0'));
    return value;
}

// Finnish writes a decimal with a comma, so a full stop before three
// digits after one to three is a separator (10.000, 1.000.000, 1.234,56),
// but for a label's one group (versio 1.100) or one that a number follows
// (3.100.2).
bool dotted_thousands_at(uint16_t at, uint16_t end) {
    if (end - at > 3 || char_at(at) == '0') return false;
    // Each turn takes a full stop and exactly three digits, so 1.2345 has no group.
    uint16_t groups = 0;
    while (char_at(end) == '.' && digits_end(end + 1) == end + 4) end = static_cast<uint16_t>(end + 4), ++groups;
    const bool decimal = char_at(end) == ',' && is_digit_at(end + 1);
    const bool number_follows = char_at(end) == '.' && is_digit_at(end + 1);
    // 10.000 is one group and passes unless a label stands before it; 1.100,5 passes even after a
    // label, since its comma shows a decimal; 3.100.2 has .2 left after one group and fails.
    return groups >= 2 || (groups == 1 && (decimal || (!label_before(at) && !number_follows)));
}

uint16_t read_digits(uint16_t at, Digits& number) {
    uint16_t end = digits_end(at);
    number.count = 0;
    const uint16_t first = static_cast<uint16_t>(end - at);
    if (first > RUN_DIGITS_MAX) {
        // The digits stay unset here, so a caller must look at count before it reads them.
        number.count = NUMBER_DIGITS_MAX + 1;
        return end;
    }
    for (uint16_t i = at; i < end; ++i) number.digits[number.count++] = char_at(i);
    if (first > 3 || char_at(at) == '0') return end;
    // The separator is settled once for the whole number: 1.000 000 ends after 1.000.
    const char separator = dotted_thousands_at(at, end) ? '.' : ' ';
    while (char_at(end) == separator && digits_end(end + 1) == end + 4) {
        for (uint16_t i = end + 1; i < end + 4; ++i) {
            // Digits past the fifteenth are counted but not stored, which keeps the array in
            // bounds and still tells the caller that the number is too long.
            if (number.count < NUMBER_DIGITS_MAX) number.digits[number.count] = char_at(i);
            ++number.count;
        }
        end = static_cast<uint16_t>(end + 4);
    }
    return end;
}

bool is_one(const Digits& number) {
    // Leading zeros are passed over but the last digit is kept, so 01 is one, while 0 is not.
    uint16_t i = 0;
    while (i + 1 < number.count && number.digits[i] == '0') ++i;
    return number.count <= NUMBER_DIGITS_MAX && i + 1 == number.count && number.digits[i] == '1';
}

bool is_less(const char* a, const char* b, uint16_t count) {
    // Going from the left orders numbers only where both are written with the same count of
    // digits, as 09 and 10.
    for (uint16_t i = 0; i < count; ++i)
        if (a[i] != b[i]) return a[i] < b[i];
    return false;
}

bool is_hour(uint16_t at, uint16_t end) {
    // An empty run has the value 0 and passes, so the caller must know that a digit stands at at.
    return end - at <= 2 && value_of(at_text(at), static_cast<uint16_t>(end - at)) <= 23;
}

bool is_minute(uint16_t at, uint16_t end) { return end - at == 2 && char_at(at) <= '5'; }

uint16_t time_end(uint16_t end) {
    // After the hour of 12.30.45 the end moves by three twice; in 12.75 it stays.
    for (uint16_t parts = 0;
         parts < 2 && (char_at(end) == '.' || char_at(end) == ':') && is_minute(end + 1, digits_end(end + 1)); ++parts)
        end = static_cast<uint16_t>(end + 3);
    return end;
}

bool parse_date(uint16_t at, DateParts& date) {
    date.day_end = digits_end(at);
    if (date.day_end - at > 2 || char_at(date.day_end) != '.') return false;
    date.month_end = digits_end(date.day_end + 1);
    // The difference counts the full stop too, so 3 means a month of two digits.
    if (date.month_end - date.day_end > 3 || char_at(date.month_end) != '.') return false;
    const uint16_t day = date_value_at(at, date.day_end);
    const uint16_t month = date_value_at(date.day_end + 1, date.month_end);
    date.end = digits_end(date.month_end + 1);
    const uint16_t year_digits = static_cast<uint16_t>(date.end - date.month_end - 1);
    if (year_digits == 0) date.end = static_cast<uint16_t>(date.month_end + 1);
    // A missing day or month has the value 0 and fails here. date is written to even where the
    // answer is false, so it holds a date only after true.
    return day >= 1 && day <= 31 && month >= 1 && month <= 12 && (year_digits % 2 == 0 && year_digits <= 4);
}

bool iso_date_at(uint16_t at) {
    if (digits_end(at) != at + 4 || char_at(at + 4) != '-' || digits_end(at + 5) != at + 7 || char_at(at + 7) != '-' ||
        digits_end(at + 8) != at + ISO_DATE_LENGTH)
        return false;
    const uint16_t month = date_value_at(static_cast<uint16_t>(at + 5), static_cast<uint16_t>(at + 7));
    const uint16_t day = date_value_at(static_cast<uint16_t>(at + 8), static_cast<uint16_t>(at + ISO_DATE_LENGTH));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool day_range_at(uint16_t at, DateParts& second) {
    const uint16_t day_end = digits_end(at);
    // Only the marks after the first day are tested, not its value.
    return char_at(day_end) == '.' && char_at(day_end + 1) == '-' &&
           parse_date(static_cast<uint16_t>(day_end + 2), second);
}

bool is_fraction(uint16_t at, uint16_t end) {
    const uint16_t denominator_end = digits_end(end + 1);
    const uint16_t digits = static_cast<uint16_t>(denominator_end - end - 1);
    const uint16_t denominator = date_value_at(static_cast<uint16_t>(end + 1), denominator_end);
    const bool word_after = char_at(denominator_end) == ' ' && is_letter_at(denominator_end + 1);
    // A term of a sum or an equation (1/2 + 1/4 = 3/4), or one of a list.
    const char next = char_at(denominator_end + 1);
    const bool operator_after = char_at(denominator_end) == ' ' && (next == '+' || next == '-' || next == '=') &&
                                char_at(denominator_end + 2) == ' ';
    const bool comma_after = char_at(denominator_end) == ',' && char_at(denominator_end + 1) == ' ';
    const bool stop_after = char_at(denominator_end) == '.' && sentence_follows(denominator_end + 1);
    // end must be the slash's position, which is not tested here. 3/4 before a word passes; 24/7
    // fails on its two-digit numerator and 4/3 on its smaller denominator.
    return end - at == 1 && char_at(at) > '0' && digits >= 1 && digits <= 3 && char_at(end + 1) != '0' &&
           denominator > char_at(at) - '0' && (word_after || operator_after || comma_after || stop_after);
}

const char* fraction_at(uint16_t at, uint16_t& length) {
    length = character_size_at(at);
    return static_cast<uint8_t>(char_at(at)) >= 0x80 ? fraction_word(at_text(at), length) : nullptr;
}

uint16_t currency_at(uint16_t at, uint16_t& length) {
    const char first = char_at(at);
    for (const char* currency : CURRENCIES) {
        if (currency[0] != first) continue;
        for (length = 0; currency[length] != 0 && char_at(at + length) == currency[length];) ++length;
        // The digit after the symbol is what makes it a currency written before its number. length
        // has a meaning only where a row is returned.
        if (currency[length] == 0 && is_digit_at(at + length)) return find_counted_word(currency, length);
    }
    return NO_ROW;
}

uint16_t per_unit_end(uint16_t at) {
    const bool spaced = char_at(at) == ' ' && char_at(at + 1) == '/' && char_at(at + 2) == ' ';
    // In € / kg at is the space after €, the slash is one further and the unit three.
    const uint16_t slash = spaced ? static_cast<uint16_t>(at + 1) : at;
    const uint16_t unit = static_cast<uint16_t>(slash + (spaced ? 2 : 1));
    if (char_at(slash) != '/' || !is_letter_at(unit)) return at;
    uint16_t end = letters_end(unit);
    // An area's ² or ³, or the 2 that stands for it (m², m2).
    if (char_at(end) == '\xc2' && (char_at(end + 1) == '\xb2' || char_at(end + 1) == '\xb3'))
        end = static_cast<uint16_t>(end + 2);
    else if ((char_at(end) == '2' || char_at(end) == '3') && !is_digit_at(end + 1))
        ++end;
    // The exponent is part of the text looked up, and a digit left over, as in m23, refuses the
    // whole unit.
    if (per_unit_word(at_text(unit), static_cast<uint16_t>(end - unit), true) == nullptr || is_digit_at(end)) return at;
    return end;
}

uint16_t lettered_section_end(uint16_t at) {
    if (char_at(at) != ' ' || !is_lower_ascii(char_at(at + 1)) || char_at(at + 2) != ' ') return at;
    uint16_t end;
    // Starts at the space after the letter, which unit_after steps over to reach the §.
    const uint16_t unit = unit_after(static_cast<uint16_t>(at + 2), end);
    return unit != NO_ROW && unit == find_counted_word("§", sizeof "§" - 1) ? end : at;
}

uint16_t unit_after(uint16_t at, uint16_t& end) {
    const uint16_t unit_at = char_at(at) == ' ' ? static_cast<uint16_t>(at + 1) : at;
    uint16_t length;
    const uint16_t word = counted_word_at(unit_at, length);
    // Without a word the end goes back to at, before the space, not after it.
    end = word != NO_ROW ? static_cast<uint16_t>(unit_at + length) : at;
    return word;
}
