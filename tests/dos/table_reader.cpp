// TABLES.EXE, for the DOSBox tests: large tables read through the seam's
// accessor, one of them longer than a segment, so that it runs across the
// first 64 KiB boundary of the tables' segments whatever the order the link
// puts them in; a short one before it, so that a table may start off a
// paragraph's boundary. Every byte is compared with the pattern that made
// it, which differs in each 64 KiB. For each table one line goes to
// standard output, its first and last offset in hex and "ok", or the first
// byte that differs; errorlevel 0 when all are right, else 1.
#include <cstdint>

#include "platform/dos/dos_exit.h"
#include "seam/large_table.h"
#include "seam/platform.h"

namespace {

constexpr uint8_t pattern(uint32_t at) { return static_cast<uint8_t>(at ^ at >> 8 ^ (at >> 16) * 0x5B); }

template <uint32_t SIZE, uint32_t SALT>
struct Table {
    uint8_t bytes[SIZE];
    constexpr Table() : bytes() {
        for (uint32_t i = 0; i < SIZE; ++i) bytes[i] = pattern(i + SALT);
    }
};

LARGE_TABLE constexpr Table<5, 1> short_table;
LARGE_TABLE constexpr Table<70000, 7> long_table;
LARGE_TABLE constexpr Table<300, 3> last_table;

void print_hex(uint32_t value) {
    char digits[8];
    for (int i = 7; i >= 0; --i, value >>= 4) digits[i] = "0123456789abcdef"[value & 15];
    stdout_write(digits, 8);
}

// True when every byte of the table is its pattern's.
bool check(const uint8_t* table, uint32_t size, uint32_t salt) {
    const uint32_t start = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(table));
    print_hex(start);
    stdout_print("-");
    print_hex(start + size - 1);
    for (uint32_t i = 0; i < size; ++i) {
        if (large_table_byte(table, i) == pattern(i + salt)) continue;
        stdout_print(" wrong at ");
        print_hex(i);
        stdout_print("\n");
        return false;
    }
    stdout_print(" ok\n");
    return true;
}

}  // namespace

extern "C" [[noreturn]] __attribute__((used)) void dos_main() {
    const bool short_ok = check(short_table.bytes, sizeof short_table.bytes, 1);
    const bool long_ok = check(long_table.bytes, sizeof long_table.bytes, 7);
    const bool last_ok = check(last_table.bytes, sizeof last_table.bytes, 3);
    dos_exit(short_ok && long_ok && last_ok ? 0 : 1);
}
