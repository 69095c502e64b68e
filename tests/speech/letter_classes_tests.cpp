/*
 * Pins each letter class by trying byte values one by one and comparing those accepted with a
 * literal list, so a missing member fails as surely as an extra one.
 */
#include <string>

#include <gtest/gtest.h>

#include "speech/letter_classes.h"

namespace {

// Every byte from 0x01 to 0xFF that the class holds, in byte order.
std::string members_of(const char* letter_class) {
    std::string result;
    // An int counter, since a uint8_t would wrap from 0xFF to 0 and never end the loop.
    for (int c = 1; c <= 0xFF; ++c)
        if (in_class(letter_class, static_cast<uint8_t>(c))) result += static_cast<char>(c);
    return result;
}

TEST(LetterClasses, HoldExactlyTheirMembersAndTheTerminator) {
    struct Case {
        const char* letter_class;
        std::string members;  // in byte order
    };
    for (const Case& c : {Case{LETTERS, "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x8E\x99"}, Case{VOWELS, "AEIOUY\x8E\x99"},
                          Case{CONSONANTS, "BCDFGHJKLMNPQRSTVWXZ"}, Case{PUNCTUATION, "\n\r!,-.:;?"},
                          Case{PLOSIVES, "BDGKPQT"}, Case{GEMINATES, "BDGKPQTXZ"}}) {
        EXPECT_EQ(members_of(c.letter_class), c.members);
        EXPECT_TRUE(in_class(c.letter_class, 0)) << c.members;
    }
}

TEST(LetterClasses, PunctuationIncludesTheTerminator) {
    std::string accepted;
    for (int c = 0; c <= 0xFF; ++c)
        if (is_punctuation(static_cast<uint8_t>(c))) accepted += static_cast<char>(c);
    // The explicit length keeps the leading zero byte; without it the string would end there and
    // be empty.
    EXPECT_EQ(accepted, std::string("\0\n\r!,-.:;?", 10));
}

}  // namespace
