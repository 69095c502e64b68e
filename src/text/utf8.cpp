/*
 * Turns one UTF-8 character into its code point and back, checking neither: the caller vouches for
 * well-formed bytes and for room for up to four bytes of output, after which no zero is written.
 */
#include "text/utf8.h"

uint32_t utf8_code_point(const char* text, uint16_t& size) {
    const uint8_t lead = static_cast<uint8_t>(text[0]);
    if (lead < 0x80) {
        size = 1;
        return lead;
    }
    size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the lead's own bits: 0x1F, 0x0F or 0x07 for sizes 2, 3 and 4. For C3 A4 the
    // lead leaves 3, which shifted by 6 and joined with 0x24 gives 0xE4.
    uint32_t code_point = lead & (0x7Fu >> size);
    for (uint16_t i = 1; i < size; ++i) code_point = code_point << 6 | (static_cast<uint8_t>(text[i]) & 0x3Fu);
    return code_point;
}

char* utf8_put(char* out, uint32_t code_point) {
    if (code_point < 0x80) {
        *out++ = static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        *out++ = static_cast<char>(0xC0 | (code_point >> 6));
        *out++ = static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (code_point >> 12));
        *out++ = static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (code_point >> 18));
        *out++ = static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code_point & 0x3F));
    }
    return out;
}
