// Whether a user's bytes are text at all, from the first of them, before
// anything of them is spoken: a program or an image read as text would
// speak for hours and say nothing. The platforms ask it of a text's first
// read (the page through its WebAssembly module).
#ifndef FM_LUKIJA_TEXT_KIND_H
#define FM_LUKIJA_TEXT_KIND_H

#include <cstdint>

enum TextKind : uint8_t {
    IS_TEXT,
    HAS_NUL_BYTES,  // and no UTF-16 byte order mark
    MOSTLY_CONTROL_BYTES,
};

// How many first bytes tell: a first read's worth.
const uint16_t TEXT_KIND_BYTES = 4096;

TextKind text_kind(const char* bytes, uint16_t length);

#endif
