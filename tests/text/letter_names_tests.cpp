/*
 * Checks the Finnish names of single letters, capital and small alike, by spelling out whole words
 * and by asking for characters that have no name.
 */
#include <string>

#include <gtest/gtest.h>

#include "text/letter_names.h"

namespace {

// The names of the letters, a space between each.
std::string spelled(const std::u32string& letters) {
    std::string words;
    for (char32_t letter : letters) {
        const char* name = letter_name(letter);
        // A missing name replaces the whole result, so the comparison fails with the code point,
        // in decimal, in its message.
        if (name == nullptr) return "no name for U+" + std::to_string(letter);
        words += (words.empty() ? "" : " ") + std::string(name);
    }
    return words;
}

TEST(LetterName, SpelledWords) {
    const struct {
        const char32_t* letters;
        const char* words;
    } cases[] = {
        {U"SDP", "äs dee pee"},       {U"HTML", "hoo tee äm äl"},
        {U"TV", "tee vee"},           {U"WC", "kaksoisvee see"},
        {U"BGJK", "bee gee jii koo"}, {U"FNR", "äf än är"},
        {U"QXZ", "kuu äks tset"},     {U"AEIOUY", "aa ee ii oo uu yy"},
        {U"ÅÄÖ", "oo ää öö"},         {U"sdp", "äs dee pee"},
        {U"åäö", "oo ää öö"},
    };
    for (const auto& c : cases) EXPECT_EQ(spelled(c.letters), c.words) << c.words;
}

// The characters @, [, ` and { stand right beside the ASCII letter ranges, which catches a bound
// off by one.
TEST(LetterName, NoNameForOtherCodePoints) {
    for (char32_t other : {U'É', U'Ü', U'ß', U'Æ', U'æ', U'÷', U'@', U'1', U'[', U'`', U'{', U'Ω', U'\0'}) {
        EXPECT_EQ(letter_name(other), nullptr) << static_cast<uint32_t>(other);
    }
}

}  // namespace
