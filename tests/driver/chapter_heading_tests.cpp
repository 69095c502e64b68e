#include <string>

#include <gtest/gtest.h>

#include "driver/chapter_heading.h"

namespace {

std::string heading(int16_t chapter, TextSource source) {
    char words[HEADING_WORDS_SIZE];
    heading_words(chapter, source, words);
    return words;
}

// Each ordinal as a Finn writes it out: every part inflected, the parts of
// a number below a million one word, every stem of the teens and the tens.
TEST(HeadingWords, TheOrdinalAndLuku) {
    const struct {
        int16_t chapter;
        const char* words;
    } cases[] = {
        {1, "ensimmäinen luku."},
        {2, "toinen luku."},
        {3, "kolmas luku."},
        {4, "neljäs luku."},
        {5, "viides luku."},
        {6, "kuudes luku."},
        {7, "seitsemäs luku."},
        {8, "kahdeksas luku."},
        {9, "yhdeksäs luku."},
        {10, "kymmenes luku."},
        {11, "yhdestoista luku."},
        {12, "kahdestoista luku."},
        {13, "kolmastoista luku."},
        {14, "neljästoista luku."},
        {15, "viidestoista luku."},
        {16, "kuudestoista luku."},
        {17, "seitsemästoista luku."},
        {18, "kahdeksastoista luku."},
        {19, "yhdeksästoista luku."},
        {20, "kahdeskymmenes luku."},
        {21, "kahdeskymmenesensimmäinen luku."},
        {32, "kolmaskymmenestoinen luku."},
        {40, "neljäskymmenes luku."},
        {50, "viideskymmenes luku."},
        {60, "kuudeskymmenes luku."},
        {70, "seitsemäskymmenes luku."},
        {80, "kahdeksaskymmenes luku."},
        {99, "yhdeksäskymmenesyhdeksäs luku."},
        {100, "sadas luku."},
        {116, "sadaskuudestoista luku."},
        {200, "kahdessadas luku."},
        {1000, "tuhannes luku."},
        {2026, "kahdestuhanneskahdeskymmeneskuudes luku."},
        {32767, "kolmaskymmeneskahdestuhannesseitsemässadaskuudeskymmenesseitsemäs luku."},
        {0, " luku."},
        {-1, " luku."},
        {-32768, " luku."},
    };
    for (const auto& c : cases) EXPECT_EQ(heading(c.chapter, USER_TEXT), c.words) << c.chapter;
}

// The stored book's lines reach the line speaker in code page 437, whose ä
// is 0x84.
TEST(HeadingWords, TheStoredBooksInCodePage437) {
    EXPECT_EQ(heading(4, STORED_BOOK), "nelj\x84s luku.");
    EXPECT_EQ(heading(14, STORED_BOOK), "nelj\x84stoista luku.");
    EXPECT_EQ(heading(21, STORED_BOOK), "kahdeskymmenesensimm\x84inen luku.");
    EXPECT_EQ(heading(0, STORED_BOOK), " luku.");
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
