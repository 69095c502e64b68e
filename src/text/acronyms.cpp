/*
 * A word passes when column 0 of the acronym table holds it.
 */
#include "text/acronyms.h"

#include "data/tsv_table.h"

bool is_word_acronym(const char* word, uint16_t length) {
    return row_written_as(ACRONYM_TABLE, 0, word, length) < ACRONYM_TABLE.rows;
}
