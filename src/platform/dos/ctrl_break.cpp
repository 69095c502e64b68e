#include "platform/dos/ctrl_break.h"

#include <cstdint>

// Set by the handler; DS = CS in a .COM, so the handler reaches it through CS
// whatever DS holds when DOS calls it. Returning with IRET tells DOS to go on
// with the call it was making.
extern "C" {
volatile uint8_t ctrl_break_flag = 0;
}

asm(R"(
    .text
ctrl_break_handler:
    movb $1, %cs:ctrl_break_flag
    iretw
)");

void install_ctrl_break_handler() {
    uint16_t ax = 0x2523;  // INT 21h AH=25h: set the vector AL to DS:DX
    asm volatile("movw $ctrl_break_handler, %%dx\n\tint $0x21" : "+a"(ax) : : "dx", "cc", "memory");
}

int ctrl_break_waiting() { return ctrl_break_flag; }

void take_ctrl_break() { ctrl_break_flag = 0; }
