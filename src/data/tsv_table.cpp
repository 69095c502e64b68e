#include "data/tsv_table.h"

const char* table_field(const TsvTable& table, uint16_t row, uint16_t column) {
    const char* field = table.fields + table.row_starts[row];
    for (; column > 0; --column) field = next_field(field);
    return field;
}
