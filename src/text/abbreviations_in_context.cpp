#include "text/abbreviations_in_context.h"

#include "data/tsv_table.h"
#include "text/byte_classes.h"
#include "text/month_names.h"
#include "text/normaliser_output.h"
#include "text/text_scan.h"

namespace {

// A weekday is a row of data/weekdays.tsv: its abbreviation, its stem and
// the stem before a closed syllable.
const uint16_t WEEKDAY_STEM = 1;
const uint16_t WEEKDAY_WEAK_STEM = 2;
const uint16_t NO_WEEKDAY = 0xFFFF;

const uint16_t MONTH_ABBREVIATION_MAX = 7;  // marrask

uint16_t spaces_end(uint16_t at) {
    while (is_space_at(at)) ++at;
    return at;
}

// Whether the word at at is written exactly so, in small letters.
bool is_word_at(uint16_t at, const char* word) {
    uint16_t length = 0;
    for (; word[length] != 0; ++length)
        if (char_at(at + length) != word[length]) return false;
    return letters_end(at) == at + length;
}

// The weekday whose abbreviation is the word at at, in small letters, in
// capitals or with a capital first (Ma-pe at a sentence's start);
// NO_WEEKDAY where it is none.
uint16_t weekday_at(uint16_t at) {
    if (letters_end(at) != at + 2) return NO_WEEKDAY;
    const char written[] = {lower_ascii(char_at(at)), lower_ascii(char_at(at + 1))};
    const uint16_t row = row_written_as(WEEKDAY_TABLE, 0, written, 2);
    return row < WEEKDAY_TABLE.rows ? row : NO_WEEKDAY;
}

const char* weekday_stem(uint16_t weekday, uint16_t column) { return table_field(WEEKDAY_TABLE, weekday, column); }

// The end of a weekday's abbreviation at at, with its full stop.
uint16_t weekday_end(uint16_t at) { return static_cast<uint16_t>(char_at(at + 2) == '.' ? at + 3 : at + 2); }

// After a list's comma or conjunction (ma, ke ja pe), where the next item
// begins; at itself where none is there.
uint16_t next_item(uint16_t at) {
    const uint16_t word = spaces_end(char_at(at) == ',' ? static_cast<uint16_t>(at + 1) : at);
    if (word != at && char_at(at) == ',') return word;
    if (is_word_at(word, "ja") || is_word_at(word, "tai")) return spaces_end(letters_end(word));
    return at;
}

// Whether what follows a weekday's abbreviation makes it one: a time or a
// date, klo, the words of opening hours (su suljettu), or the next weekday
// of a list.
bool weekday_follows(uint16_t end) {
    const uint16_t next = spaces_end(end);
    if (is_digit_at(next) || is_word_at(next, "klo") || is_word_at(next, "kello") || is_word_at(next, "suljettu") ||
        is_word_at(next, "kiinni") || is_word_at(next, "avoinna"))
        return true;
    const uint16_t item = next_item(next);
    return item != next && weekday_at(item) != NO_WEEKDAY;
}

// The full stop of an abbreviation before end ends the sentence as well
// where a new one begins after it; a number after it belongs to it.
void end_sentence_after(uint16_t end) {
    if (char_at(end - 1) == '.' && sentence_follows(end) && !is_digit_at(spaces_end(end))) {
        output_mark('.');
        output_sentence_end();
    }
}

void output_inflected(const char* stem, const char* ending) {
    output_words(stem);
    uint16_t length = 0;
    while (ending[length] != 0) ++length;
    output_word_continued(ending, length);
}

// The illative: -hin after a diphthong (maanantaihin), else the stem's
// last vowel long (keskiviikkoon).
void output_illative(const char* stem) {
    uint16_t length = 0;
    while (stem[length] != 0) ++length;
    const char ending[] = {stem[length - 1], 'n', 0};
    output_inflected(stem, stem[length - 1] == 'i' ? "hin" : ending);
}

// The weekday that ends a range of them begun by the one at at (ma-pe),
// or NO_WEEKDAY.
uint16_t last_of_range(uint16_t at) {
    const uint16_t dash = spaces_end(weekday_end(at));
    return char_at(dash) == '-' ? weekday_at(spaces_end(static_cast<uint16_t>(dash + 1))) : NO_WEEKDAY;
}

// A weekday's abbreviation at at is one where it begins a range, has its
// full stop or what follows makes it one.
bool is_weekday(uint16_t at) {
    const uint16_t end = weekday_end(at);
    return last_of_range(at) != NO_WEEKDAY || char_at(end - 1) == '.' || weekday_follows(end);
}

// A weekday is read as a time: maanantaina; a range of them from one to
// the other: maanantaista perjantaihin.
uint16_t read_weekday(uint16_t at, uint16_t weekday) {
    uint16_t end = weekday_end(at);
    const uint16_t last = last_of_range(at);
    if (last != NO_WEEKDAY) {
        output_inflected(weekday_stem(weekday, WEEKDAY_WEAK_STEM), "sta");
        output_illative(weekday_stem(last, WEEKDAY_STEM));
        end = weekday_end(spaces_end(static_cast<uint16_t>(spaces_end(end) + 1)));
    } else {
        output_inflected(weekday_stem(weekday, WEEKDAY_STEM), "na");
    }
    end_sentence_after(end);
    return end;
}

// A day's ordinal right before at: "5. ".
bool day_before(uint16_t at) {
    while (at > 0 && is_space_at(at - 1)) --at;
    return at >= 2 && char_at(at - 1) == '.' && is_digit_at(at - 2);
}

// The month whose abbreviation, its full stop at end, is at at (tammik.),
// in small letters or with a capital first; nullptr where none is.
const char* month_at(uint16_t at, uint16_t end) {
    const uint16_t length = static_cast<uint16_t>(end - at - 1);
    for (uint16_t number = 1; number <= MONTH_COUNT; ++number) {
        const char* month = month_name(number);
        uint16_t size = 0;
        while (size < length && month[size] == (size == 0 ? lower_ascii(char_at(at)) : char_at(at + size))) ++size;
        if (size == length && month[size] == 0) return month;
    }
    return nullptr;
}

// A month after its day is in the partitive (viides tammikuuta), before a
// year in the inessive (tammikuussa 2020), else as its name (tammikuu).
uint16_t read_month(const char* month, uint16_t at, uint16_t end) {
    const uint16_t stop_end = static_cast<uint16_t>(end + 1);
    output_inflected(month, day_before(at) ? "kuuta" : is_digit_at(spaces_end(stop_end)) ? "kuussa" : "kuu");
    end_sentence_after(stop_end);
    return stop_end;
}

// A year, a date or a place's name at at, as a life's dates give them:
// "s. 1950", "s. 5.6.1950", "k. Helsingissä".
bool life_date_at(uint16_t at) {
    if (is_upper_at(at)) return true;
    const uint16_t digits = digits_end(at);
    const uint16_t count = static_cast<uint16_t>(digits - at);
    if (count == 4) return char_at(at) == '1' || char_at(at) == '2';
    return count >= 1 && count <= 2 && char_at(digits) == '.' && is_digit_at(digits + 1);
}

// os. before a name that no number follows is a maiden name (os.
// Virtanen: omaa sukua); before a street and its number, or a building and
// its town after a comma (os. Kaupungintalo, Vaasa), it is the address.
bool family_name_at(uint16_t at) {
    const uint16_t after = spaces_end(letters_end(at));
    return is_upper_at(at) && !is_digit_at(after) &&
           !(char_at(after) == ',' && is_upper_at(spaces_end(static_cast<uint16_t>(after + 1))));
}

// s. before a range of pages is their plural: "s. 12-14", sivut.
bool page_range_at(uint16_t at) {
    const uint16_t digits = digits_end(at);
    return digits != at && char_at(digits) == '-' && is_digit_at(digits + 1);
}

// A telephone number begins with its country's + or a trunk prefix's 0.
bool telephone_number_at(uint16_t at) { return (char_at(at) == '+' || char_at(at) == '0') && is_digit_at(at + 1); }

const char* word_by_its_neighbour(uint16_t at, uint16_t end) {
    const char first = char_at(at);
    const uint16_t next = spaces_end(static_cast<uint16_t>(end + 1));
    if (end == at + 1 && first == 'p' && telephone_number_at(next)) return "puhelin";
    if (end == at + 1 && first == 's' && page_range_at(next)) return "sivut";
    if (end == at + 1 && first == 's' && life_date_at(next)) return "syntynyt";
    if (end == at + 1 && first == 'k' && life_date_at(next)) return "kuollut";
    if (end == at + 2 && first == 'o' && char_at(at + 1) == 's' && family_name_at(next)) return "omaa sukua";
    return nullptr;
}

}  // namespace

bool abbreviation_in_context_at(uint16_t at, uint16_t end) {
    const uint16_t length = static_cast<uint16_t>(end - at);
    if (length == 2 && weekday_at(at) != NO_WEEKDAY) return is_weekday(at);
    if (char_at(end) != '.') return false;
    if (length <= 2) return word_by_its_neighbour(at, end) != nullptr;
    return length <= MONTH_ABBREVIATION_MAX && char_at(end - 1) == 'k' && month_at(at, end) != nullptr;
}

uint16_t read_abbreviation_in_context(uint16_t at, uint16_t end) {
    if (end - at == 2) {
        const uint16_t weekday = weekday_at(at);
        if (weekday != NO_WEEKDAY) return read_weekday(at, weekday);
    }
    if (end - at <= 2) {
        output_words(word_by_its_neighbour(at, end));
        return static_cast<uint16_t>(end + 1);
    }
    return read_month(month_at(at, end), at, end);
}
