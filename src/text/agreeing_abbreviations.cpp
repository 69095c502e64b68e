#include "text/agreeing_abbreviations.h"

#include "data/tsv_table.h"
#include "seam/text_length.h"
#include "text/normaliser_output.h"
#include "text/text_scan.h"

namespace {

const uint16_t WRITTEN_COLUMN = 0;
const uint16_t BEFORE_COLUMN = 1;
const uint16_t BASE_COLUMN = 2;
const uint16_t STEMS_COLUMN = 3;

// The longest inflected word of the table and its terminator.
const uint16_t AGREEING_WORD_SIZE = 24;

uint16_t row_of(uint16_t at, uint16_t end) {
    return row_written_as(AGREEING_ABBREVIATION_TABLE, WRITTEN_COLUMN, at_text(at), static_cast<uint16_t>(end - at));
}

}  // namespace

bool agrees_with_noun(uint16_t at, uint16_t end) { return row_of(at, end) < AGREEING_ABBREVIATION_TABLE.rows; }

void output_agreeing(uint16_t at, uint16_t end, GrammaticalCase grammatical_case, GrammaticalNumber number) {
    const uint16_t row = row_of(at, end);
    output_words(table_field(AGREEING_ABBREVIATION_TABLE, row, BEFORE_COLUMN));
    const char* base = table_field(AGREEING_ABBREVIATION_TABLE, row, BASE_COLUMN);
    const char* stems = table_field(AGREEING_ABBREVIATION_TABLE, row, STEMS_COLUMN);
    char word[AGREEING_WORD_SIZE];
    const char* word_end =
        put_inflected(word, base, stems, grammatical_case, number, takes_back_endings(stems, length_of(stems)));
    output_word(word, static_cast<uint16_t>(word_end - word));
}
