/*
 * Ends the program through DOS; -1 goes out as AX = 0x4CFF.
 */
#include "platform/dos/dos_exit.h"

#include <cstdint>

void dos_exit(int code) {
    const uint16_t ax = static_cast<uint16_t>(0x4C00 | (code & 0xFF));
    asm volatile("int $0x21" : : "a"(ax));
    __builtin_unreachable();
}
