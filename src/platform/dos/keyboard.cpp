// The keyboard through the BIOS: INT 16h AH=01h looks at the head of the
// type-ahead buffer without taking the key; AH=00h takes it.
#include "platform/platform.h"

int key_waiting() {
    uint16_t ax = 0x0100;  // AX comes back as the waiting key's code
    bool none;
    asm volatile("int $0x16" : "+a"(ax), "=@ccz"(none) : : "memory");
    return none ? 0 : 1;
}

void key_read() {
    uint16_t ax = 0x0000;
    asm volatile("int $0x16" : "+a"(ax) : : "cc", "memory");
}
