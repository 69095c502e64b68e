#include "emulator/cp437.h"

#include "seam/code_page_437.h"

namespace {

// A code point below 0x10000 as UTF-8.
void append_utf8(std::string& text, uint16_t code_point) {
    if (code_point < 0x80) {
        text += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        text += static_cast<char>(0xC0 | code_point >> 6);
        text += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | code_point >> 12);
        text += static_cast<char>(0x80 | (code_point >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

}  // namespace

std::string cp437_to_utf8(const char* bytes, size_t count) {
    std::string text;
    text.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Line ends, tab, backspace and bell keep their meaning as DOS gives
        // it; every other control byte shows as its glyph, so that no byte of
        // the text can reach the terminal as an escape sequence.
        if (byte >= 0x80)
            append_utf8(text, CODE_PAGE_437_HIGH_HALF[byte - 0x80]);
        else if (byte == 0x7F)
            append_utf8(text, CODE_PAGE_437_DELETE_GLYPH);
        else if (byte >= 0x01 && byte < 0x20 && byte != '\n' && byte != '\r' && byte != '\t' && byte != '\b' &&
                 byte != '\a')
            append_utf8(text, CODE_PAGE_437_CONTROL_GLYPHS[byte - 1]);
        else
            text += static_cast<char>(byte);
    }
    return text;
}
