#include "platform/host/word_lines.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "emulator/cp437.h"

namespace {

// A line takes at most 3 bytes per character, its line end one, and its
// last copy of eight bytes 7 more. The line speaker's lines are at most
// 1023 characters.
char words_output[1 << 16];
size_t words_length = 0;

// The display bytes above 0x7F in UTF-8 (at most 3 bytes), converted once.
struct HighGlyphs {
    struct Glyph {
        char bytes[4];
        size_t length;
    };
    Glyph glyphs[0x80] = {};
    HighGlyphs() {
        for (int byte = 0x80; byte < 0x100; ++byte) {
            const char c = static_cast<char>(byte);
            const std::string glyph = cp437_to_utf8(&c, 1);
            Glyph& high = glyphs[byte - 0x80];
            high.length = glyph.copy(high.bytes, sizeof high.bytes);
        }
    }
};

// ASCII goes eight bytes at a time, copied whole; where one of the eight
// has its high bit set, the ASCII before it stays copied and the letter
// goes by its glyph. On a little-endian host the first byte in memory is
// the lowest of the eight.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the host is little-endian");
const uint64_t HIGH_BITS = 0x8080808080808080u;

}  // namespace

void print_word_line(const char* display_text) {
    static const HighGlyphs high;
    const char* c = display_text;
    const char* const end = c + std::strlen(c);
    if (words_length + 3 * static_cast<size_t>(end - c) + 8 > sizeof words_output) {
        std::fwrite(words_output, 1, words_length, stdout);
        words_length = 0;
    }
    char* to = words_output + words_length;
    while (c < end) {
        if (end - c >= 8) {
            uint64_t eight;
            std::memcpy(&eight, c, 8);
            std::memcpy(to, &eight, 8);
            const uint64_t high_bits = eight & HIGH_BITS;
            const int ascii = high_bits == 0 ? 8 : __builtin_ctzll(high_bits) / 8;
            c += ascii;
            to += ascii;
            if (ascii == 8) continue;
        } else if (static_cast<uint8_t>(*c) < 0x80) {
            *to++ = *c++;
            continue;
        }
        const HighGlyphs::Glyph& glyph = high.glyphs[static_cast<uint8_t>(*c++) - 0x80];
        std::memcpy(to, glyph.bytes, sizeof glyph.bytes);
        to += glyph.length;
    }
    *to++ = '\n';
    words_length = static_cast<size_t>(to - words_output);
}

bool flush_word_lines() {
    const bool written = std::fwrite(words_output, 1, words_length, stdout) == words_length;
    words_length = 0;
    return written && std::fflush(stdout) == 0;
}
