#include "platform/dos/dos_exit.h"

void dos_exit(int code) {
    const unsigned short ax = static_cast<unsigned short>(0x4C00 | (code & 0xFF));
    asm volatile("int $0x21" : : "a"(ax));
    __builtin_unreachable();
}
