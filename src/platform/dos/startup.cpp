// Start-up of the .COM. DOS loads the file at offset 0x100 of one segment,
// the PSP below it, with CS = DS = ES = SS and nothing beyond the file
// zeroed. gcc's -m16 code is 32-bit code with operand prefixes: it addresses
// the stack through ESP, so the high half of ESP must be clear before the
// first call, and it takes the direction flag to be clear.
#include "driver/entry.h"
#include "platform/dos/command_line.h"
#include "platform/dos/ctrl_break.h"
#include "platform/dos/dos_exit.h"
#include "platform/dos/text_file.h"

// A text that could not be read to its end gives errorlevel 2, as one that
// could not be opened does; what was read of it has been spoken. Only the
// start-up's assembly calls it, which the link-time optimiser cannot see.
extern "C" [[noreturn]] __attribute__((used)) void dos_main() {
    install_ctrl_break_handler();
    const int code = fm_lukija_entry(text_source_from_command_line()).exit_code;
    dos_exit(code == 0 && text_read_failed() ? 2 : code);
}

// The linker script puts .startup first, at 0x100; the stack lies above the
// zeroed BSS, inside the segment.
asm(R"(
    .section .startup, "ax"
    .globl _start
_start:
    cld
    movw $__stack_top, %sp
    movzwl %sp, %esp
    movw $__bss_start, %di
    movw $__bss_end, %cx
    subw %di, %cx
    xorb %al, %al
    rep stosb
    calll dos_main
)");
