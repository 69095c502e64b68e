#include "text/text_kind.h"

namespace {

// Controls that text has: TAB, LF, VT, FF, CR, and the SUB that ends a DOS
// text file. ESC is not among them: a text coloured for a terminal is
// mostly letters still.
bool is_text_control(uint8_t byte) { return (byte >= '\t' && byte <= '\r') || byte == 0x1A || byte == 0x1B; }

bool is_control(uint8_t byte) { return (byte < 0x20 && !is_text_control(byte)) || byte == 0x7F; }

}  // namespace

// UTF-16 holds a NUL in every other byte of Latin text; the decoder knows it
// by its byte order mark alone, and a text without one is no text it reads.
TextKind text_kind(const char* bytes, uint16_t length) {
    const auto byte = [bytes](uint16_t i) { return static_cast<uint8_t>(bytes[i]); };
    if (length >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) return IS_TEXT;
    uint16_t controls = 0;
    for (uint16_t i = 0; i < length; ++i) {
        if (byte(i) == 0) return HAS_NUL_BYTES;
        if (is_control(byte(i))) ++controls;
    }
    return controls > length / 2 ? MOSTLY_CONTROL_BYTES : IS_TEXT;
}
