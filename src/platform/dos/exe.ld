/* An MZ .EXE in the small model, without relocations. The file is a 32-byte
 * header, then the load image: the code segment, the large tables'
 * segments, the data segment. DOS loads the image just above the PSP and
 * starts it at CS:IP = image:_start, SS:SP = the data segment's stack; the
 * start-up sets DS and ES from SS and finds the tables from CS. Each part's
 * addresses count from the start of its own segment, so the three regions
 * overlap as addresses and follow one another in the file. The zeroed data
 * and the stack lie beyond the image, in the memory that the header asks
 * DOS for. The link fails naming the region that overflows. */
OUTPUT_FORMAT(elf32-i386)
OUTPUT_ARCH(i386)
ENTRY(_start)

STACK_SIZE = 4096;
HEADER_SIZE = 32;

MEMORY {
    FILE (r) : ORIGIN = 0, LENGTH = 640K
    CODE (rx) : ORIGIN = 0, LENGTH = 64K
    /* Three segments' worth: the whole program then needs some 330 KiB. */
    TABLES (r) : ORIGIN = 0, LENGTH = 192K
    /* Two bytes short, so that the stack's top still fits SP. */
    DATA (rw) : ORIGIN = 0, LENGTH = 64K - 2
}

SECTIONS {
    .header : {
        SHORT(0x5A4D)                                 /* "MZ" */
        SHORT(__file_size % 512)                      /* bytes in the last page */
        SHORT((__file_size + 511) / 512)              /* pages of 512 bytes */
        SHORT(0)                                      /* relocations */
        SHORT(HEADER_SIZE / 16)                       /* the header's paragraphs */
        SHORT(__extra_paragraphs)                     /* memory beyond the image: */
        SHORT(__extra_paragraphs)                     /* as much and no more */
        SHORT(__data_paragraph)                       /* SS, from the image's start */
        SHORT(__stack_top)                            /* SP */
        SHORT(0)                                      /* checksum, unused */
        SHORT(_start)                                 /* IP */
        SHORT(0)                                      /* CS, from the image's start */
        SHORT(28)                                     /* where relocations would be */
        SHORT(0)                                      /* overlay */
        LONG(0)
    } > FILE
    ASSERT(SIZEOF(.header) == HEADER_SIZE, "the header is 32 bytes")

    .text : {
        KEEP(*(.startup))
        *(.text .text.*)
        . = ALIGN(16);
    } > CODE AT> FILE

    /* No table at the null address: the first 16 bytes are left empty, as
     * bytes of the file, so that the section has its place in it even with
     * no table. */
    .large_tables : {
        QUAD(0) QUAD(0)
        *(.large_tables)
        . = ALIGN(16);
    } > TABLES AT> FILE

    .rodata : {
        . = 16;                                       /* nothing at the null address */
        *(.rodata .rodata.*)
    } > DATA AT> FILE
    .data : {
        *(.data .data.*)
        . = ALIGN(16);
    } > DATA AT> FILE
    __file_size = LOADADDR(.data) + SIZEOF(.data);

    /* Nothing runs constructors before the entry. */
    .init_array : { *(.init_array .init_array.* .ctors .ctors.*) } > DATA AT> FILE
    ASSERT(SIZEOF(.init_array) == 0, "a static constructor would never run in the .EXE")

    .bss (NOLOAD) : {
        __bss_start = .;
        *(.bss .bss.* COMMON)
        __bss_end = .;
    } > DATA
    .stack (NOLOAD) : {
        . = ALIGN(4);
        __stack_bottom = .;
        . += STACK_SIZE;
        __stack_top = .;
    } > DATA

    /* Segments as paragraphs from the image's start, which follows the header. */
    __tables_paragraph = (LOADADDR(.large_tables) - HEADER_SIZE) / 16;
    __data_paragraph = (LOADADDR(.rodata) - HEADER_SIZE) / 16;
    __extra_paragraphs = (__stack_top - ADDR(.data) - SIZEOF(.data) + 15) / 16;

    /* For the build's report of the room left in each segment. */
    __code_end = ADDR(.text) + SIZEOF(.text);
    __tables_end = ADDR(.large_tables) + SIZEOF(.large_tables);
    __code_room = LENGTH(CODE);
    __tables_room = LENGTH(TABLES);
    __data_room = LENGTH(DATA);

    /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) }
}
