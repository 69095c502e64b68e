// The environment through the PSP: the word at offset 0x2C is the segment of
// the environment block, a run of NAME=value strings, each ended by a zero
// byte, the block by an empty one.
#include "platform/dos/far_memory.h"
#include "seam/platform.h"

namespace {

const uint16_t PSP_ENVIRONMENT_SEGMENT = 0x2C;

// Longer values are cut; BLASTER needs some twenty characters.
const uint16_t VALUE_SIZE = 256;
char value_copy[VALUE_SIZE];

char environment_byte(uint16_t segment, uint16_t offset) { return static_cast<char>(far_byte(segment, offset)); }

}  // namespace

const char* env_lookup(const char* name) {
    const uint16_t segment = far_word(psp_segment, PSP_ENVIRONMENT_SEGMENT);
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
