/*
 * Looks an abbreviation up in a table and writes its words, the last one inflected for the case
 * and number given. The two tests and output_agreeing each find the row anew through row_of, which
 * gives the table's row count on a miss. output_agreeing does not test for that, so call it only
 * where agrees_with_noun holds.
 */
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
const uint16_t AGREES_COLUMN = 4;

// The longest inflected word of the table and its terminator.
const uint16_t AGREEING_WORD_SIZE = 24;

// The longest written form of the table.
const uint16_t AGREEING_WRITTEN_MAX = 4;

// The row of the abbreviation, its first letter in capitals too, as at a
// sentence's start (Em. säännöt).
uint16_t row_of(uint16_t at, uint16_t end) {
    const uint16_t length = static_cast<uint16_t>(end - at);
    // Must come before the copy: a longer form would run past written, and an empty one would
    // leave written[0] unset.
    if (length == 0 || length > AGREEING_WRITTEN_MAX) return AGREEING_ABBREVIATION_TABLE.rows;
    char written[AGREEING_WRITTEN_MAX];
    for (uint16_t i = 0; i < length; ++i) written[i] = char_at(at + i);
    // Only the first letter is lowered: Em is looked up as em, but EM as eM.
    written[0] = lower_ascii(written[0]);
    return row_written_as(AGREEING_ABBREVIATION_TABLE, WRITTEN_COLUMN, written, length);
}

}  // namespace

bool agrees_with_noun(uint16_t at, uint16_t end) { return row_of(at, end) < AGREEING_ABBREVIATION_TABLE.rows; }

bool agrees_with_list(uint16_t at, uint16_t end) {
    const uint16_t row = row_of(at, end);
    // The row is tested first, so that the field is read only for a row found.
    return row < AGREEING_ABBREVIATION_TABLE.rows &&
           table_field(AGREEING_ABBREVIATION_TABLE, row, AGREES_COLUMN)[0] == 'l';
}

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
