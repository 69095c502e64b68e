// Start-up of the .EXE. DOS loads the image above the PSP and enters it with
// CS:IP and SS:SP from the header (the code segment, the data segment's
// stack) and DS = ES = the PSP. gcc's code takes DS = ES = SS. Its -m16 code
// is 32-bit code with operand prefixes: it addresses the stack through ESP,
// so the high half of ESP must be clear before the first call, and it takes
// the direction flag to be clear. Nothing beyond the image is zeroed.
#include "driver/entry.h"
#include "platform/dos/command_line.h"
#include "platform/dos/ctrl_break.h"
#include "platform/dos/dos_exit.h"
#include "platform/dos/far_memory.h"
#include "platform/dos/text_file.h"

uint16_t psp_segment;
uint16_t tables_segment;

// A text that could not be read to its end gives errorlevel 2, as one that
// could not be opened does; what was read of it has been spoken. Only the
// start-up's assembly calls it, which the link-time optimiser cannot see.
extern "C" [[noreturn]] __attribute__((used)) void dos_main() {
    install_ctrl_break_handler();
    const int code = fm_lukija_entry(text_source_from_command_line()).exit_code;
    dos_exit(code == 0 && text_read_failed() ? 2 : code);
}

// The linker script puts .startup first in the code segment; the tables'
// segments follow the code's.
asm(R"(
    .section .startup, "ax"
    .globl _start
_start:
    cld
    movw %ds, %bx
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
