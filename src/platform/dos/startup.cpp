// Start-up of the .EXE. DOS loads the image above the PSP and enters it with
// CS:IP and SS:SP from the header (the code segment, the data segment's
// stack) and DS = ES = the PSP. gcc's code takes DS = ES = SS. Its -m16 code
// is 32-bit code with operand prefixes: it addresses the stack through ESP,
// so the high half of ESP must be clear before the first call, and it takes
// the direction flag to be clear. Nothing beyond the image is zeroed.
#include "platform/dos/far_memory.h"

uint16_t psp_segment;
uint16_t tables_segment;

// The linker script puts .startup first in the code segment; the tables'
// segments follow the code's. The program's dos_main (main.cpp, or a
// test's own) never returns.
asm(R"(
    .section .startup, "ax"
    .globl _start
_start:
    cld
    movw %es, %bx              # the PSP, kept through the clearing
    movw %ss, %ax
    movw %ax, %ds
    movw %ax, %es
    movzwl %sp, %esp
    movw $__bss_start, %di
    movw $__bss_end, %cx
    subw %di, %cx
    xorb %al, %al
    rep stosb
    movw %bx, psp_segment
    movw %cs, %ax
    addw $__tables_paragraph, %ax
    movw %ax, tables_segment
    calll dos_main
)");
