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

// The zero-ended field of the table at row and column.
const char* table_field(const TsvTable& table, uint16_t row, uint16_t column);

// The first row whose field in column is written exactly as the length
// bytes at text; table.rows where none is.
uint16_t row_written_as(const TsvTable& table, uint16_t column, const char* text, uint16_t length);

// The field after field in its row.
inline const char* next_field(const char* field) {
    while (*field != 0) ++field;
    return field + 1;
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

#endif
