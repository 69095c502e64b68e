/*
 * Finds a month's name in a table: month 1 is row 0.
 */
#include "text/month_names.h"

#include "data/tsv_table.h"

const char* month_name(uint16_t month) { return table_field(MONTH_NAME_TABLE, static_cast<uint16_t>(month - 1), 0); }
