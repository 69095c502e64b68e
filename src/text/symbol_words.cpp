/*
 * Finds the words for symbols, units and fractions by their written form in tables, and inflects
 * the counted ones. find_counted_word gives a row number that is_currency and the counted_word
 * functions use as it is, so a caller has to rule out NO_ROW first. The other lookups by written
 * form give nullptr where no row matches.
 */
#include "text/symbol_words.h"

#include "data/tsv_table.h"
#include "text/byte_classes.h"

namespace {

const uint16_t SPOKEN_COLUMN = 1;
const uint16_t STEMS_COLUMN = 2;
const uint16_t KIND_COLUMN = 3;
// A column of PER_UNIT_TABLE, not of the counted words, where 2 holds the stems.
const uint16_t AFTER_MEASURE_COLUMN = 2;

// The words of the symbol written as the length bytes at text in a table of
// written forms and their words, or nullptr.
const char* spoken_in(const TsvTable& table, const char* text, uint16_t length) {
    const uint16_t row = row_written_as(table, 0, text, length);
    return row < table.rows ? table_field(table, row, SPOKEN_COLUMN) : nullptr;
}

// A unit's prefixes, and the first part of a compound, leave its harmony to
// the unit they join.
uint16_t unit_start(const char* spoken) {
    uint16_t start = 0;
    // Passes repeat until one finds no prefix, so prefixes may follow each other in any order.
    // Were kilo a row, kilometri would give 4 and be judged by metri. An empty prefix in the table
    // would match forever.
    for (bool found = true; found;) {
        found = false;
        for (uint16_t row = 0; row < UNIT_PREFIX_TABLE.rows; ++row) {
            const char* prefix = table_field(UNIT_PREFIX_TABLE, row, 0);
            uint16_t i = 0;
            while (prefix[i] != 0 && prefix[i] == spoken[start + i]) ++i;
            if (prefix[i] == 0) start = static_cast<uint16_t>(start + i), found = true;
        }
    }
    return start;
}

}  // namespace

const char* counted_word_written(uint16_t word) { return table_field(COUNTED_WORD_TABLE, word, 0); }

const char* counted_word_spoken(uint16_t word) { return table_field(COUNTED_WORD_TABLE, word, SPOKEN_COLUMN); }

const char* counted_word_stems(uint16_t word) { return table_field(COUNTED_WORD_TABLE, word, STEMS_COLUMN); }

bool is_currency(uint16_t word) { return table_field(COUNTED_WORD_TABLE, word, KIND_COLUMN)[0] == 'm'; }

uint16_t find_counted_word(const char* text, uint16_t length) {
    const uint16_t row = row_written_as(COUNTED_WORD_TABLE, 0, text, length);
    return row < COUNTED_WORD_TABLE.rows ? row : NO_ROW;
}

const char* fraction_word(const char* text, uint16_t length) { return spoken_in(FRACTION_TABLE, text, length); }

// Relies on the half being the first row of FRACTION_TABLE.
const char* half_word() { return table_field(FRACTION_TABLE, 0, SPOKEN_COLUMN); }

const char* symbol_word(const char* text, uint16_t length) {
    const char* spoken = spoken_in(SYMBOL_TABLE, text, length);
    if (spoken == nullptr) spoken = fraction_word(text, length);
    if (spoken != nullptr) return spoken;
    // Units are letters; a counted word that is not reads as its nominative.
    const uint16_t counted = find_counted_word(text, length);
    // Only the first byte of the written form is tested, so a unit such as km gets nullptr here.
    if (counted != NO_ROW && !is_ascii_letter(counted_word_written(counted)[0])) return counted_word_spoken(counted);
    return nullptr;
}

const char* address_word(char mark) {
    const char* spoken = spoken_in(ADDRESS_MARK_TABLE, &mark, 1);
    return spoken != nullptr ? spoken : symbol_word(&mark, 1);
}

uint16_t counted_word_form(uint16_t word, GrammaticalCase grammatical_case, GrammaticalNumber number, char* out) {
    const char* spoken = counted_word_spoken(word);
    const char* stems = counted_word_stems(word);
    uint16_t first_end = 0;
    while (spoken[first_end] != 0 && spoken[first_end] != ' ') ++first_end;
    uint16_t tail;
    stem_of(stems, NOMINATIVE_STEM, tail);
    char base[COUNTED_WORD_SIZE];
    // The first word loses the nominative's ending before the case's own is put on: were the tail
    // of tunti 2, the base would be tun. The base and its terminator must fit in
    // COUNTED_WORD_SIZE.
    const uint16_t base_length = static_cast<uint16_t>(first_end - tail);
    for (uint16_t i = 0; i < base_length; ++i) base[i] = spoken[i];
    base[base_length] = 0;
    const uint16_t unit = unit_start(spoken);
    const bool back = takes_back_endings(spoken + unit, static_cast<uint16_t>(first_end - unit));
    char* end = put_inflected(out, base, stems, grammatical_case, number, back);
    // Words after the first are copied uninflected, so out needs room for them and the terminator,
    // which the returned length leaves out.
    for (const char* rest = spoken + first_end; *rest != 0;) *end++ = *rest++;
    *end = 0;
    return static_cast<uint16_t>(end - out);
}

const char* per_unit_word(const char* text, uint16_t length, bool after_money) {
    const uint16_t row = row_written_as(PER_UNIT_TABLE, 0, text, length);
    if (row == PER_UNIT_TABLE.rows) return nullptr;
    return table_field(PER_UNIT_TABLE, row, after_money ? SPOKEN_COLUMN : AFTER_MEASURE_COLUMN);
}
