// A table's texts packed at compile time into one pool of zero-terminated
// strings, each row keeping a 16-bit offset into it where it would keep a
// pointer (4 bytes in the DOS program, 8 on the host). A text that is
// already in the pool, whole or as the tail of a longer one, is not put in
// again. The table is written as rows of literals; only the packed pool and
// rows are in the program.
#ifndef FM_LUKIJA_STRING_POOL_H
#define FM_LUKIJA_STRING_POOL_H

#include <cstddef>
#include <cstdint>

#include "seam/text_length.h"

// A text of the pool that POOL points to. It reads as the pointer it
// replaces: a row's field is used as a const char*.
template <const char* const& POOL>
struct PooledText {
    uint16_t at;
    operator const char*() const { return POOL + at; }
};

template <uint16_t SIZE>
struct StringPool {
    char bytes[SIZE];
    uint16_t used;
};

// The offset of text in pool, found there or put at its end. The pool must
// have room for it: a table is packed first into room for all its texts
// (texts_size), which gives the size of the second, exact packing.
template <uint16_t SIZE>
constexpr uint16_t pool_put(StringPool<SIZE>& pool, const char* text) {
    const uint16_t length = length_of(text);
    for (uint16_t end = length; end < pool.used; ++end) {
        if (pool.bytes[end] != 0) continue;
        uint16_t same = 0;
        while (same < length && pool.bytes[end - length + same] == text[same]) ++same;
        if (same == length) return static_cast<uint16_t>(end - length);
    }
    const uint16_t at = pool.used;
    for (uint16_t i = 0; i <= length; ++i) pool.bytes[pool.used++] = text[i];
    return at;
}

// A table's rows and the pool of their texts.
template <uint16_t SIZE, typename Row, size_t COUNT>
struct PackedTable {
    StringPool<SIZE> pool;
    Row rows[COUNT];
};

// The rows of texts packed into one pool, each row made by row_of(pool,
// text), which puts the text's strings into the pool.
template <uint16_t SIZE, typename Row, typename Text, size_t COUNT, typename RowOf>
constexpr PackedTable<SIZE, Row, COUNT> packed_table(const Text (&texts)[COUNT], RowOf row_of) {
    PackedTable<SIZE, Row, COUNT> packed{};
    for (size_t i = 0; i < COUNT; ++i) packed.rows[i] = row_of(packed.pool, texts[i]);
    return packed;
}

// All the texts of the fields of rows, with their terminators: room enough
// for the first packing.
template <typename Row, size_t COUNT, typename... Fields>
constexpr uint16_t texts_size(const Row (&rows)[COUNT], Fields... fields) {
    uint32_t size = 0;
    for (const Row& row : rows) size += ((length_of(row.*fields) + 1u) + ...);
    return static_cast<uint16_t>(size);
}

#endif
