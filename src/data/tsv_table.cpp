/*
 * Looks a text up in one column, row by row from the top.
 */
#include "data/tsv_table.h"

uint16_t row_written_as(const TsvTable& table, uint16_t column, const char* text, uint16_t length) {
    uint16_t row = 0;
    for (; row < table.rows; ++row) {
        const char* field = table_field(table, row, column);
        uint16_t i = 0;
        while (i < length && field[i] == text[i]) ++i;
        // Without the zero test, "ma" would match "maa".
        if (i == length && field[i] == 0) break;
    }
    return row;
}
