// Tables too large for the DOS program's data segment: the Finnish word
// tables and the endings table. The core declares each such table with
// LARGE_TABLE and reads it only through large_table_byte, never through the
// array itself:
//
//     LARGE_TABLE extern const uint8_t endings[] = {...};
//     const uint8_t byte = large_table_byte(endings, at);
//
// On the host, in the recording platform and in the page a large table is a
// plain constant array and the read a plain one. In DOS the linker script
// places the large tables in segments of their own, outside the data
// segment, where a near pointer cannot reach: there a table's address is its
// offset from the start of those segments and the read goes through a
// segment register set to the byte's paragraph.
#ifndef FM_LUKIJA_LARGE_TABLE_H
#define FM_LUKIJA_LARGE_TABLE_H

#include <cstdint>

#ifdef FM_LUKIJA_DOS
#define LARGE_TABLE __attribute__((section(".large_tables")))
#else
#define LARGE_TABLE
#endif

// The byte at index of a table declared LARGE_TABLE. The index may pass
// 64 KiB: a table may be as large as the build's room for tables, and a read
// may cross a segment's boundary. Pure: the same table and index give the
// same byte, at any time, with no other effect.
uint8_t large_table_byte(const uint8_t* table, uint32_t index);

#endif
