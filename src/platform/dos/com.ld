/* The DOSBox tests' tool, STUFFKEY.COM. A .COM is one flat image that DOS
 * loads at offset 0x100 of a segment, the PSP below it. Code, data, the zeroed BSS and the stack must all fit that
 * segment: the linker fails when they do not.
 * The region stops two bytes short of 64 KiB, so that the stack's top still
 * fits SP. */
OUTPUT_FORMAT(elf32-i386)
OUTPUT_ARCH(i386)
ENTRY(_start)

STACK_SIZE = 4096;

MEMORY {
    SEGMENT (rwx) : ORIGIN = 0x100, LENGTH = 0x10000 - 0x100 - 2
}

SECTIONS {
    .text : { KEEP(*(.startup)) *(.text .text.*) } > SEGMENT
    .rodata : { *(.rodata .rodata.*) } > SEGMENT
    .data : { *(.data .data.*) } > SEGMENT

    /* Nothing runs constructors before the entry. */
    .init_array : { *(.init_array .init_array.* .ctors .ctors.*) } > SEGMENT
    ASSERT(SIZEOF(.init_array) == 0, "a static constructor would never run in the .COM")

    .bss (NOLOAD) : {
        __bss_start = .;
        *(.bss .bss.* COMMON)
        __bss_end = .;
    } > SEGMENT
    .stack (NOLOAD) : {
        . = ALIGN(4);
        __stack_bottom = .;
        . += STACK_SIZE;
        __stack_top = .;
    } > SEGMENT

    /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) }
}
