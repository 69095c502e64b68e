#include "platform/dos/ctrl_break.h"

#include <cstdint>

// DOS calls the handler with DS as it finds it, so the flag lives in the
// code segment, reached through CS (real mode does not guard it against
// writes); its labels are global for the link-time optimiser's partitions.
// Returning with IRET tells DOS to go on with the call it was
// making.
asm(R"(
    .text
    .globl ctrl_break_flag, ctrl_break_handler
ctrl_break_flag:
    .byte 0
ctrl_break_handler:
    movb $1, %cs:ctrl_break_flag
    iretw
)");

// INT 21h AH=25h sets the vector AL to DS:DX; DS is the code segment for the
// call, pushed and popped as a 32-bit slot, as gcc's -m16 code keeps its
// stack.
void install_ctrl_break_handler() {
    uint16_t ax = 0x2523;
    asm volatile("pushl %%ds\n\tpushl %%cs\n\tpopl %%ds\n\tmovw $ctrl_break_handler, %%dx\n\tint $0x21\n\tpopl %%ds"
                 : "+a"(ax)
                 :
                 : "dx", "cc", "memory");
}

int ctrl_break_waiting() {
    uint8_t flag;
    asm volatile("movb %%cs:ctrl_break_flag, %0" : "=q"(flag));
    return flag;
}

void take_ctrl_break() { asm volatile("movb $0, %%cs:ctrl_break_flag" : : : "memory"); }
