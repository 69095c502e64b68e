// Memory outside the data segment: the PSP, the environment block, the large
// tables. A near pointer reaches only DS's 64 KiB, so these are read through
// FS, which gcc's code never uses, set to the paragraph of the byte.
#ifndef FM_LUKIJA_FAR_MEMORY_H
#define FM_LUKIJA_FAR_MEMORY_H

#include <cstdint>

// The PSP's and the large tables' paragraphs, set by the start-up before
// anything else runs.
extern "C" uint16_t psp_segment;
extern "C" uint16_t tables_segment;

// Nothing writes what these read while the program runs.
inline uint8_t far_byte(uint16_t segment, uint16_t offset) {
    uint8_t byte;
    asm("movw %w1, %%fs\n\tmovb %%fs:(%k2), %0" : "=q"(byte) : "r"(segment), "r"(uint32_t{offset}));
    return byte;
}

inline uint16_t far_word(uint16_t segment, uint16_t offset) {
    return static_cast<uint16_t>(far_byte(segment, offset) | far_byte(segment, static_cast<uint16_t>(offset + 1)) << 8);
}

#endif
