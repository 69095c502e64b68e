// In the .COM every table lies in its one segment, large ones too.
#include "seam/large_table.h"

uint8_t large_table_byte(const uint8_t* table, uint32_t index) { return table[index]; }
