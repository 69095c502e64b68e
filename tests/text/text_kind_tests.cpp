// What is text and what is not, from a text's first bytes.
#include <string>

#include <gtest/gtest.h>

#include "text/text_kind.h"

namespace {

TEST(TextKind, TellsTextFromWhatIsNot) {
    struct Case {
        const char* what;
        // A std::string built with an explicit length keeps NUL bytes inside it; from a bare
        // literal it would end at the first one.
        std::string bytes;
        TextKind kind;
    };
    // The control cases fix the limit: six controls in nine bytes, DEL among them and the line
    // feed not counted, are too many, while two in four are still text. Octal escapes stand where
    // a letter such as a or E follows, which a hex escape would take as another digit.
    const Case cases[] = {
        {"empty", "", IS_TEXT},
        {"UTF-8 with its marks", "\xEF\xBB\xBFH\xC3\xA4n tuli.\r\n\tUusi rivi.\f\x1A", IS_TEXT},
        {"Windows-1252", "P\xE4iv\xE4\xE4 \x96 hyv\xE4\xE4!\n", IS_TEXT},
        {"coloured for a terminal", "\x1B[1mOtsikko\x1B[0m\n", IS_TEXT},
        {"UTF-16, little-endian", std::string("\xFF\xFEK\0a\0l\0a\0", 10), IS_TEXT},
        {"UTF-16, big-endian", std::string("\xFE\xFF\0K\0a\0l\0a", 10), IS_TEXT},
        {"UTF-16 without its mark", std::string("K\0a\0l\0a\0", 8), HAS_NUL_BYTES},
        {"a program", std::string("\177ELF\x02\x01\x01\0\0\0", 10), HAS_NUL_BYTES},
        {"one NUL late in a text", std::string("Kala ui.\nLintu\0lensi.\n", 22), HAS_NUL_BYTES},
        {"mostly controls", "\x01\x02\x03\x04\x05\177ab\n", MOSTLY_CONTROL_BYTES},
        {"some controls", "\x01\x02 Kala ui.\n", IS_TEXT},
        {"half controls", "\001\002ab", IS_TEXT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text_kind(c.bytes.data(), static_cast<uint16_t>(c.bytes.size())), c.kind) << c.what;
}

}  // namespace
