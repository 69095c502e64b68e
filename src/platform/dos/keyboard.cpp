// The keyboard through the BIOS: INT 16h AH=01h looks at the head of the
// type-ahead buffer without taking the key; AH=00h takes it. A Ctrl-C or
// Ctrl-Break that DOS has already taken from the buffer is a key too.
#include "platform/dos/ctrl_break.h"
#include "seam/platform.h"

int key_waiting() {
    if (ctrl_break_waiting()) return 1;
    uint16_t ax = 0x0100;  // AX comes back as the waiting key's code
    bool none;
    asm volatile("int $0x16" : "+a"(ax), "=@ccz"(none) : : "memory");
    return none ? 0 : 1;
}

void key_read() {
    if (ctrl_break_waiting()) {
        take_ctrl_break();
        return;
    }
    uint16_t ax = 0x0000;
    asm volatile("int $0x16" : "+a"(ax) : : "cc", "memory");
}
