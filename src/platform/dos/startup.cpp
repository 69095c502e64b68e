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
//
// Before the first 32-bit instruction, an 8086 or a 286 is told apart from
// a 386 in 16-bit code alone: an 8086 keeps the flags' bits 12-15 set, a
// 286 in real mode keeps them clear, a 386 lets them be set. On the older
// ones the program says that it needs a 386 and ends with errorlevel 1; on
// a 386 the flags are then as DOS left them.
asm(R"(
    .section .startup, "ax"
    .globl _start
_start:
    cld
    pushfw
    pushfw
    popw %ax
    andw $0x0FFF, %ax
    pushw %ax
    popfw
    pushfw
    popw %ax
    andw $0xF000, %ax
    cmpw $0xF000, %ax
    je no_386
    orw $0x7000, %ax
    pushw %ax
    popfw
    pushfw
    popw %ax
    testw $0x7000, %ax
    jnz is_386
no_386:
    pushw %cs
    popw %ds
    movw $0x4000, %ax          # to standard error, as the program's other errors
    movw $2, %bx
    movw $needs_386_end - needs_386, %cx
    movw $needs_386, %dx
    int $0x21
    movw $0x4C01, %ax
    int $0x21
needs_386:
    .ascii "FMLUKIJA needs a 386 or later.\r\n"
needs_386_end:
is_386:
    popfw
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
