#include <string>

#include <gtest/gtest.h>

#include "driver/chapter_heading.h"

namespace {

// The pieces in code page 437 (0x84 is ä), written with 'ä' for reading.
std::string cp437(std::string text) {
    for (size_t at; (at = text.find("ä")) != std::string::npos;) text.replace(at, 2, "\x84");
    return text;
}

std::string heading(int16_t chapter) {
    char words[HEADING_WORDS_SIZE];
    heading_words(chapter, words);
    return words;
}

// Headings that look wrong (200 and 0 as " luku.", the double spaces, 32767
// without its 3 and 2) are what the heading rules give; keep them.
TEST(HeadingWords, OrdinalsByDigits) {
    const struct {
        int16_t chapter;
        const char* words;
    } cases[] = {
        {1, "ensimmäinen luku."},
        {2, "toinen luku."},
        {3, "kolmas luku."},
        {4, "neljäs luku."},
        {7, "seitsemäs luku."},
        {10, "kymmenes  luku."},
        {11, "yhdestoista luku."},
        {12, "toinentoista luku."},
        {19, "yhdeksästoista luku."},
        {20, "kahdes kymmenes  luku."},
        {21, "kahdes kymmenes ensimmäinen luku."},
        {45, "neljäs kymmenes viides luku."},
        {100, "sadas  luku."},
        {101, "sadas ensimmäinen luku."},
        {110, "sadas kymmenes  luku."},
        {111, "sadas yhdestoista luku."},
        {119, "sadas yhdeksästoista luku."},
        {150, "sadas viides kymmenes  luku."},
        {171, "sadas seitsemäs kymmenes ensimmäinen luku."},  // the longest
        {199, "sadas yhdeksäs kymmenes yhdeksäs luku."},
        {200, " luku."},  // only a hundreds digit of 1 is spoken
        {250, "viides kymmenes  luku."},
        {1100, "sadas  luku."},
        {0, " luku."},
        {-1, " luku."},
        {-21, " luku."},
        {-32768, " luku."},
        {32767, "kuudes kymmenes seitsemäs luku."},  // 3 and 2 say nothing
    };
    for (const auto& c : cases) EXPECT_EQ(heading(c.chapter), cp437(c.words)) << c.chapter;
    EXPECT_EQ(heading(171).size(), HEADING_WORDS_SIZE - 1u);
}

TEST(DecimalValue, ReadsTheNumberAfterBlanks) {
    // clang-format off
    const struct {
        const char* text;
        int16_t value;
    } cases[] = {
        {"\t1 Luku", 1},
        {"\tLuku", 0},  // no digits
        {"\t12Luku", 12},
        {" \n\v\f\r\t42", 42},
        {"-7", -7},
        {"+7", 7},
        {"- 7", 0},     // the sign must touch the digits
        {"65537", 1},   // low 16 bits
        {"32768", -32768},
        {"4294967297", 1},  // wraps in 32 bits first
        {"", 0},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(decimal_value(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
