// A large table's address is its offset from the start of the tables'
// segments; the byte is read through the paragraph that holds it, so that a
// table may run across any number of 64 KiB boundaries.
#include "seam/large_table.h"

#include "platform/dos/far_memory.h"

uint8_t large_table_byte(const uint8_t* table, uint32_t index) {
    const uint32_t at = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(table)) + index;
    return far_byte(static_cast<uint16_t>(tables_segment + (at >> 4)), static_cast<uint16_t>(at & 15));
}
