// The tables of Finnish facts, each a TSV file under src/data/ that names
// its sources, packed at build time by tools/pack_table.py into one layout:
// the fields row by row, each ended by a zero byte, and where each row's
// first field begins.
#ifndef FM_LUKIJA_TSV_TABLE_H
#define FM_LUKIJA_TSV_TABLE_H

#include <cstdint>

struct TsvTable {
    const char* fields;
    const uint16_t* row_starts;
    uint16_t rows;
    uint16_t columns;
};

// A row that no table has: what a lookup that finds none gives.
const uint16_t NO_ROW = 0xFFFF;

// The first row whose field in column is written exactly as the length
// bytes at text; table.rows where none is.
uint16_t row_written_as(const TsvTable& table, uint16_t column, const char* text, uint16_t length);

// The field after field in its row.
inline const char* next_field(const char* field) {
    while (*field != 0) ++field;
    return field + 1;
}

// The zero-ended field of the table at row and column.
inline const char* table_field(const TsvTable& table, uint16_t row, uint16_t column) {
    const char* field = table.fields + table.row_starts[row];
    for (; column > 0; --column) field = next_field(field);
    return field;
}

// The letter names (src/data/letter_names.tsv) and the books of the Bible
// (src/data/bible_books.tsv).
extern const TsvTable LETTER_NAME_TABLE;
extern const TsvTable BIBLE_BOOK_TABLE;

// The words that govern a number's case (src/data/governing_words.tsv).
extern const TsvTable GOVERNING_WORD_TABLE;

// The nouns that have only a plural (src/data/plural_nouns.tsv).
extern const TsvTable PLURAL_NOUN_TABLE;

// The abbreviations that agree with their noun
// (src/data/agreeing_abbreviations.tsv).
extern const TsvTable AGREEING_ABBREVIATION_TABLE;

// The laws by their abbreviations (src/data/law_codes.tsv).
extern const TsvTable LAW_CODE_TABLE;

// The abbreviations and their readings (src/data/abbreviations.tsv), the
// weekdays by theirs (src/data/weekdays.tsv), the months' names
// (src/data/month_names.tsv) and the acronyms said as words
// (src/data/acronyms.tsv).
extern const TsvTable ABBREVIATION_TABLE;
extern const TsvTable WEEKDAY_TABLE;
extern const TsvTable MONTH_NAME_TABLE;
extern const TsvTable ACRONYM_TABLE;

// The words of symbols and units: after a number (src/data/counted_words.tsv),
// after a slash (src/data/per_units.tsv), the units' prefixes
// (src/data/unit_prefixes.tsv), in running text (src/data/symbols.tsv,
// src/data/fractions.tsv) and inside an address (src/data/address_marks.tsv).
extern const TsvTable COUNTED_WORD_TABLE;
extern const TsvTable PER_UNIT_TABLE;
extern const TsvTable UNIT_PREFIX_TABLE;
extern const TsvTable SYMBOL_TABLE;
extern const TsvTable FRACTION_TABLE;
extern const TsvTable ADDRESS_MARK_TABLE;

// The rooms of a flat after its count of rooms (src/data/flat_rooms.tsv).
extern const TsvTable FLAT_ROOM_TABLE;

// The names of marks named alone (src/data/mark_names.tsv).
extern const TsvTable MARK_NAME_TABLE;

#endif
