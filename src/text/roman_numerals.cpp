#include "text/roman_numerals.h"

#include "text/byte_classes.h"
#include "text/number_case.h"
#include "text/text_scan.h"

namespace {

int16_t value_of(char letter) {
    switch (letter) {
    case 'I':
        return 1;
    case 'V':
        return 5;
    case 'X':
        return 10;
    case 'L':
        return 50;
    case 'C':
        return 100;
    default:
        return 0;
    }
}

}  // namespace

// A letter before a greater one is taken away (IV, XL, XC), but only I
// before V and X, X before L and C (not IL). C counts only so, in 90 to
// 99: a C of its own is a letter (CD, C-vitamiini).
uint16_t roman_value(uint16_t at, uint16_t end) {
    uint16_t value = 0;
    for (uint16_t i = at; i < end; ++i) {
        const int16_t letter = value_of(char_at(i));
        const int16_t next = i + 1 < end ? value_of(char_at(i + 1)) : 0;
        if (next > 10 * letter) return 0;
        value = static_cast<uint16_t>(next > letter ? value - letter : value + letter);
    }
    return value < 100 ? value : 0;
}

uint16_t roman_end(uint16_t at) {
    uint16_t end = at;
    while (value_of(char_at(end)) != 0 && (char_at(end) != 'C' || (end > at && char_at(end - 1) == 'X'))) ++end;
    return end;
}

namespace {

// The stems of the words a part numbered by a Roman numeral is named by,
// and the most bytes of a case's ending after them (luvussa II: kaksi,
// liitteessä IV, osaan III).
const char* const PART_STEMS[] = {"luku", "luvu", "osa", "kappale", "kappalee", "liite", "liitte"};
const uint16_t PART_ENDING_MAX = 5;

// A name before: a capital and small letters (Kaarle, Kustaa), no word that
// labels a number. A name that begins its sentence may be any word, so
// there a single V or X is no numeral; a single I is (Pietari I).
bool name_before(uint16_t at, bool single) {
    if (at < 3 || char_at(at - 1) != ' ') return false;
    const uint16_t start = start_of_word_ending_at(static_cast<uint16_t>(at - 1));
    if (start + 2 > at - 1 || !is_upper_at(start) || is_upper_at(start + 1) || label_before(at)) return false;
    const bool sentence_start = start < 2 || char_at(start - 2) == '.' || char_at(start - 2) == '!' ||
                                char_at(start - 2) == '?' || char_at(start - 1) != ' ';
    return !(single && sentence_start && char_at(at) != 'I');
}

bool names_a_part(uint16_t at) {
    if (at < 2 || char_at(at - 1) != ' ') return false;
    const uint16_t end = static_cast<uint16_t>(at - 1);
    const uint16_t word = start_of_word_ending_at(end);
    for (const char* stem : PART_STEMS) {
        uint16_t i = 0;
        while (stem[i] != 0 && word + i < end && (i == 0 ? lower_ascii(char_at(word)) : char_at(word + i)) == stem[i])
            ++i;
        if (stem[i] == 0 && end - word - i <= PART_ENDING_MAX) return true;
    }
    return false;
}

}  // namespace

bool roman_numeral_at(uint16_t at) {
    if (value_of(char_at(at)) == 0 || (at > 0 && is_letter_at(at - 1))) return false;
    const uint16_t end = roman_end(at);
    if (is_letter_at(end) || is_digit_at(end) || char_at(end) == '-' || roman_value(at, end) == 0) return false;
    if (roman_numeral_named(at)) return true;
    // Before a noun, I or two letters or more of I, V and X: a single V or
    // X is a letter, and XL a size, XC letters.
    for (uint16_t i = at; i < end; ++i)
        if (char_at(i) == 'L' || char_at(i) == 'C') return false;
    return (end - at >= 2 || char_at(at) == 'I') && char_at(end) == ' ' && is_letter_at(end + 1) &&
           !is_upper_at(end + 1);
}

bool roman_numeral_labels_a_part(uint16_t at) { return names_a_part(at); }

bool roman_numeral_named(uint16_t at) {
    const uint16_t end = roman_end(at);
    return names_a_part(at) || name_before(at, end - at == 1);
}
