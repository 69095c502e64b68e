/*
 * Checks the folding of foreign letters and typographic marks into text made of Finnish letters
 * and plain marks. Hand-written groups fix the chosen sounds, and a walk over U+00C0 to U+017F
 * compares the letter table with the C library's own classes. Both lookups return null for a code
 * point they don't fold, which for marks differs from an empty text.
 */
#include <cctype>
#include <clocale>
#include <cstdio>
#include <cwctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/letter_folding.h"

namespace {

// Failure messages name the code point, at least four digits wide: 0xE9 gives U+00E9.
std::string hex(uint32_t code_point) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", code_point);
    return text;
}

// A null result becomes a visible text, since a std::string can't be built from a null pointer.
std::string folded(char32_t code_point) {
    const char* letters = folded_letter(code_point);
    return letters != nullptr ? letters : "(none)";
}

struct Case {
    const char32_t* letters;
    const char* folded;
};

// Each letter of a group folds to the group's text.
void expect_folds(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        for (const char32_t* letter = c.letters; *letter != 0; ++letter) {
            EXPECT_EQ(folded(*letter), c.folded) << hex(*letter);
        }
    }
}

TEST(FoldedLetter, VowelsToFinnishVowels) {
    expect_folds({
        {U"áàâãāăą", "a"},
        {U"éèêëēėęě", "e"},
        {U"íìîïīı", "i"},
        {U"óòôõōå", "o"},
        {U"úùûūů", "u"},
        {U"üýÿűŷ", "y"},
        {U"æ", "ä"},
        {U"øœő", "ö"},
        {U"ä", "ä"},  // the chip's own letters come back as they are
        {U"ö", "ö"},
    });
}

// One letter may become two, as ñ gives nj, while ń gives a plain n.
TEST(FoldedLetter, ConsonantsToTheNearestFinnishSound) {
    expect_folds({
        {U"ß", "ss"},
        {U"çšśşž", "s"},
        {U"ñ", "nj"},
        {U"ńňņ", "n"},
        {U"ð", "d"},
        {U"đ", "dj"},
        {U"þ", "th"},
        {U"čćţ", "ts"},
        {U"ł", "l"},
        {U"ř", "r"},
        {U"ŋ", "ng"},
        {U"ğ", "g"},
        {U"ſ", "s"},
    });
}

// Both letters of a pair are capitals, NJ and not Nj; the walk over the range below would reject a
// mixed pair.
TEST(FoldedLetter, CapitalsStayCapitals) {
    expect_folds({
        {U"ÅÓÔ", "O"},
        {U"ÉÈ", "E"},
        {U"ÆÄ", "Ä"},
        {U"ØŒÖ", "Ö"},
        {U"ÜŸŰ", "Y"},
        {U"Ñ", "NJ"},
        {U"ŠŽ", "S"},
        {U"Č", "TS"},
        {U"Þ", "TH"},
        {U"İ", "I"},
    });
}

// ¿ is U+00BF, just below the range, and ƀ is U+0180, just above it; × and ÷ lie inside it but are
// no letters. Plain a and Z give null too.
TEST(FoldedLetter, NothingOutsideTheLetters) {
    for (char32_t other : {U'a', U'Z', U'@', U'¿', U'×', U'÷', U'ƀ', U'Ж', U'Ω', U'中', U'\U0001F600', U'\0'}) {
        EXPECT_EQ(folded_letter(other), nullptr) << hex(other);
    }
}

// The C library's Unicode classes, independent of the table: every letter of
// the range and nothing else is folded, to the chip's letters alone, in the
// letter's case.
TEST(FoldedLetter, AgreesWithTheUnicodeClasses) {
    // iswalpha and its kin follow the process's locale. setlocale returns null where C.UTF-8 isn't
    // installed, and the comparison would then mean nothing.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    for (uint32_t code_point = 0xC0; code_point <= 0x17F; ++code_point) {
        const wint_t wide = static_cast<wint_t>(code_point);
        const char* letters = folded_letter(code_point);
        EXPECT_EQ(letters != nullptr, std::iswalpha(wide) != 0) << hex(code_point);
        if (letters == nullptr) continue;
        bool has_capital = false, has_small = false;
        // The loop header doesn't advance; each branch steps over what it recognised, two bytes
        // for Ä or Ö in UTF-8 and one for an ASCII letter.
        for (const char* at = letters; *at != 0;) {
            const std::string rest = at;
            if (rest.rfind("Ä", 0) == 0 || rest.rfind("Ö", 0) == 0) {
                has_capital = true, at += 2;
            } else if (rest.rfind("ä", 0) == 0 || rest.rfind("ö", 0) == 0) {
                has_small = true, at += 2;
            } else {
                // The cast is needed because isalpha is undefined for a negative char, which a
                // UTF-8 byte can be.
                ASSERT_TRUE(std::isalpha(static_cast<unsigned char>(*at))) << hex(code_point) << ": " << letters;
                (std::isupper(static_cast<unsigned char>(*at)) ? has_capital : has_small) = true;
                ++at;
            }
        }
        // With the next check this asks for one case throughout: Nj would set both flags and fail
        // one of the two.
        EXPECT_EQ(has_capital, std::iswupper(wide) != 0) << hex(code_point) << ": " << letters;
        EXPECT_EQ(has_small, std::iswlower(wide) != 0) << hex(code_point) << ": " << letters;
    }
    std::setlocale(LC_CTYPE, "C");
}

// The soft hyphen 0x00AD and the zero-width space 0x200B fold to an empty text: they are known
// marks that leave nothing behind, unlike a null result.
TEST(FoldedMark, QuotesDashesEllipsisAndSpaces) {
    const struct {
        uint32_t code_point;
        const char* folded;
    } cases[] = {
        {0x2018, "'"},  {0x2019, "'"},  {0x201A, "'"},  {0x201B, "'"},  {0x2039, "'"},   {0x203A, "'"}, {0x201C, "\""},
        {0x201D, "\""}, {0x201E, "\""}, {0x00AB, "\""}, {0x00BB, "\""}, {0x2010, "-"},   {0x2011, "-"}, {0x2012, "-"},
        {0x2013, "-"},  {0x2014, "-"},  {0x2015, "-"},  {0x2212, "-"},  {0x2026, "..."}, {0x00AD, ""},  {0x200B, ""},
        {0x00A0, " "},  {0x2000, " "},  {0x2007, " "},  {0x2009, " "},  {0x200A, " "},   {0x202F, " "},
    };
    for (const auto& c : cases) {
        const char* folded = folded_mark(c.code_point);
        ASSERT_NE(folded, nullptr) << hex(c.code_point);
        EXPECT_STREQ(folded, c.folded) << hex(c.code_point);
    }
}

// 0x2016 comes right after 0x2015, the last dash folded in that row, and 0x10000 no longer fits in
// sixteen bits.
TEST(FoldedMark, NothingForOtherCodePoints) {
    // Plain ASCII marks need no folding; ‰ and letters are others' business.
    for (uint32_t other : {0x20u, 0x22u, 0x27u, 0x2Du, 0x41u, 0xE9u, 0x2016u, 0x2030u, 0x3000u, 0x10000u}) {
        EXPECT_EQ(folded_mark(other), nullptr) << hex(other);
    }
}

}  // namespace
