// The environment through the PSP: the word at offset 0x2C is the segment of
// the environment block, a run of NAME=value strings, each ended by a zero
// byte, the block by an empty one. The block lies outside the program's
// segment, so it is read through FS, which gcc's code never uses.
#include "seam/platform.h"

namespace {

const uint16_t PSP_ENVIRONMENT_SEGMENT = 0x2C;

// Longer values are cut; BLASTER needs some twenty characters.
const uint16_t VALUE_SIZE = 256;
char value_copy[VALUE_SIZE];

uint16_t environment_segment() {
    uint16_t segment;
    asm("movw %%ds:%c1, %0" : "=r"(segment) : "i"(PSP_ENVIRONMENT_SEGMENT));
    return segment;
}

char environment_byte(uint16_t segment, uint16_t offset) {
    char c;
    asm("movw %w1, %%fs\n\tmovb %%fs:(%k2), %0" : "=q"(c) : "r"(segment), "r"(uint32_t{offset}));
    return c;
}

}  // namespace

const char* env_lookup(const char* name) {
    const uint16_t segment = environment_segment();
    if (segment == 0) return nullptr;
    for (uint16_t at = 0; environment_byte(segment, at) != 0; ++at) {
        const char* wanted = name;
        while (*wanted != 0 && environment_byte(segment, at) == *wanted) ++at, ++wanted;
        if (*wanted == 0 && environment_byte(segment, at) == '=') {
            uint16_t length = 0;
            for (++at; length < VALUE_SIZE - 1 && environment_byte(segment, at) != 0; ++at, ++length)
                value_copy[length] = environment_byte(segment, at);
            value_copy[length] = 0;
            return value_copy;
        }
        while (environment_byte(segment, at) != 0) ++at;
    }
    return nullptr;
}
