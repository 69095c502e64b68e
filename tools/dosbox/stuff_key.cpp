// STUFFKEY.COM, for the DOSBox tests: stays resident and, three seconds
// later, puts one key (the space bar) into the BIOS keyboard buffer through
// INT 16h AH=05h, as if it were typed. It counts INT 1Ch, the timer tick
// that the BIOS passes on 18.2 times a second. "STUFFKEY BREAK" (any
// command tail) calls INT 23h instead, as DOS does when it meets a Ctrl-C
// or Ctrl-Break.
asm(R"(
    .code16
    .section .startup, "ax"
    .globl _start
_start:
    movb 0x80, %al             # the command tail's length
    movb %al, break_mode
    movw $0x351C, %ax          # ES:BX = the INT 1Ch handler so far
    int $0x21
    movw %bx, previous_tick
    movw %es, previous_tick + 2
    movw $0x251C, %ax          # INT 1Ch = DS:DX
    movw $tick, %dx
    int $0x21
    movw $resident_end + 15, %dx
    shrw $4, %dx               # paragraphs to keep, PSP included
    movw $0x3100, %ax          # stay resident, exit code 0
    int $0x21

tick:
    cmpw $0, %cs:ticks_left
    je 1f
    decw %cs:ticks_left
    jnz 1f
    cmpb $0, %cs:break_mode
    je 2f
    int $0x23
    jmp 1f
2:  pushw %ax
    pushw %cx
    movw $0x0500, %ax
    movw $0x3920, %cx          # CH = scan code, CL = character
    int $0x16
    popw %cx
    popw %ax
1:  ljmpw *%cs:previous_tick

ticks_left: .word 55
break_mode: .byte 0
previous_tick: .long 0
resident_end:
)");
