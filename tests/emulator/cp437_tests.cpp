// The display bytes, code page 437, as the terminal gets them in UTF-8.
#include <string>

#include <gtest/gtest.h>

#include "emulator/cp437.h"

namespace {

// The explicit size carries bytes past a zero byte, so the first case below really tests one
// character.
std::string shown(const std::string& bytes) { return cp437_to_utf8(bytes.data(), bytes.size()); }

TEST(Cp437, EachClassOfBytesShowsAsDosShowsIt) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string utf8;
    };
    const std::string ascii =
        " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
    // Zero, 0x07 to 0x0A and 0x0D are absent from the glyph case because they pass through
    // unchanged. In the escape sequence 0x1B therefore becomes an arrow, while the closing 0x07
    // stays a bell. The zero byte is built by count, since a string made from a plain literal
    // would end before it.
    const Case cases[] = {
        {"the zero byte", std::string(1, '\0'), std::string(1, '\0')},
        {"bell, backspace, tab, line feed and carriage return do their work", "\a\b\t\n\r", "\a\b\t\n\r"},
        {"every other control byte shows its glyph",
         "\x01\x02\x03\x04\x05\x06\x0B\x0C\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F",
         "☺☻♥♦♣♠♂♀♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"},
        {"an escape sequence never reaches the terminal as one", "\x1B[2J\x1B]0;x\x07", "←[2J←]0;x\a"},
        {"printable ASCII as it is", ascii, ascii},
        {"0x7F, the house", "\x7F", "⌂"},
        {"the letters of Finnish and Swedish", "\x84\x8E\x94\x99\x86\x8F\x82\x90", "äÄöÖåÅéÉ"},
        {"the box glyphs", "\xDA\xC4\xC2\xBF\xB3\xC3\xC5\xB4\xC0\xC1\xD9\xC9\xCD\xBB\xBA\xC8\xBC", "┌─┬┐│├┼┤└┴┘╔═╗║╚╝"},
        {"0xFF, the no-break space", "\xFF", "\u00A0"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(c.bytes), c.utf8) << c.what;
}

// Every glyph of the upper half, a row of the DOS chart per line.
TEST(Cp437, UpperHalfIsTheDosChart) {
    const char* const rows[] = {
        "ÇüéâäàåçêëèïîìÄÅ", "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ", "áíóúñÑªº¿⌐¬½¼¡«»", "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",
        "└┴┬├─┼╞╟╚╔╩╦╠═╬╧", "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀", "αßΓπΣσµτΦΘΩδ∞φε∩", "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0",
    };
    for (int row = 0; row < 8; ++row) {
        std::string bytes;
        // The byte is the row's base plus the column: row 1, column 4 gives 0x80 + 16 + 4 = 0x94,
        // which must show as the fifth glyph of the second string, ö.
        for (int column = 0; column < 16; ++column) bytes += static_cast<char>(0x80 + 16 * row + column);
        EXPECT_EQ(shown(bytes), rows[row]) << "the row of 0x" << std::hex << 0x80 + 16 * row;
    }
}

}  // namespace
