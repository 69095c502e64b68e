/*
 * Checks how a Finnish word's case is told from its ending, with tables of written forms and the
 * case expected of each. Whole words and the endings written after a colon go through separate
 * helpers, since a whole word may end in letters of its stem while a colon ending has no stem to
 * doubt. Vowel harmony is tested first, as it decides both which ending is written and which is
 * recognised.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/grammatical_case.h"

namespace {

struct Case {
    const char* written;
    GrammaticalCase grammatical_case;
};

// The vector has exactly the word's bytes and no terminating zero, so the length passed is what
// bounds the reading.
GrammaticalCase of_word(const std::string& word) {
    const std::vector<char> in(word.begin(), word.end());
    return case_of_word(in.data(), static_cast<uint16_t>(in.size()));
}

GrammaticalCase of_colon_ending(const std::string& ending) {
    const std::vector<char> in(ending.begin(), ending.end());
    return case_of_colon_ending(in.data(), static_cast<uint16_t>(in.size()));
}

// put_ending returns the bytes written, which become the string's length; no terminating zero is
// relied on.
std::string with_ending(const char* ending, bool back) {
    char out[16];
    return std::string(out, put_ending(out, ending, back));
}

// Lengths are bytes, so kylä is 5. Kesäkuu counts as back since u comes after ä, and metri, with
// only e and i, takes front endings. The capital A in "ssA" and O in "hOn" mark the vowel that
// harmony chooses.
TEST(GrammaticalCase, HarmonyFollowsTheLastHarmonicVowel) {
    EXPECT_TRUE(takes_back_endings("talo", 4));
    EXPECT_FALSE(takes_back_endings("kyl\xC3\xA4", 5));
    EXPECT_FALSE(takes_back_endings("metri", 5));
    EXPECT_TRUE(takes_back_endings("kes\xC3\xA4kuu", 8));
    EXPECT_FALSE(takes_back_endings("KYL\xC3\x84", 5));
    EXPECT_EQ(with_ending("ssA", true), "ssa");
    EXPECT_EQ(with_ending("ssA", false), "ss\xC3\xA4");
    EXPECT_EQ(with_ending("hOn", false), "h\xC3\xB6n");
}

TEST(GrammaticalCase, TheEndingOfANounGivesItsCase) {
    const std::vector<Case> cases = {
        {"kilometrin", GENITIVE},
        {"euron", GENITIVE},
        {"asteen", GENITIVE},
        {"kuun", GENITIVE},
        {"p\xC3\xA4iv\xC3\xA4\xC3\xA4", PARTITIVE},
        {"kertaa", PARTITIVE},
        {"vuotta", PARTITIVE},
        {"lasta", PARTITIVE},
        {"rakennusta", PARTITIVE},
        {"ihmist\xC3\xA4", PARTITIVE},
        {"suomalaista", PARTITIVE},
        {"prosenttia", PARTITIVE},
        {"vuonna", ESSIVE},
        {"p\xC3\xA4iv\xC3\xA4n\xC3\xA4", ESSIVE},
        {"sijaksi", TRANSLATIVE},
        {"kerroksessa", INESSIVE},
        {"Kyl\xC3\xA4ss\xC3\xA4", INESSIVE},
        {"prosentista", ELATIVE},
        {"taloon", ILLATIVE},
        {"prosenttiin", ILLATIVE},
        {"vuoteen", ILLATIVE},
        {"huoneeseen", ILLATIVE},
        {"maahan", ILLATIVE},
        {"ty\xC3\xB6h\xC3\xB6n", ILLATIVE},
        {"kadulla", ADESSIVE},
        {"sivulta", ABLATIVE},
        {"sijalle", ALLATIVE},
        // No ending, or an ending's letters that are the stem's own.
        {"talo", NOMINATIVE},
        {"ihminen", NOMINATIVE},
        {"yksi", NOMINATIVE},
        {"villa", NOMINATIVE},
        {"kulta", NOMINATIVE},
        {"kerta", NOMINATIVE},
        {"kana", NOMINATIVE},
        {"aina", NOMINATIVE},
        // A verb's past passive is no illative.
        {"jaettiin", NOMINATIVE},
        {"tehtiin", NOMINATIVE},
        {"minuuttiin", ILLATIVE},
        {"kertaan", ILLATIVE},
        // A possessive suffix after the case.
        {"kerrallaan", ADESSIVE},
        {"alihakemistoonsa", ILLATIVE},
        // An ending against the word's harmony is no ending.
        {"talossä", NOMINATIVE},
    };
    for (const Case& c : cases) EXPECT_EQ(of_word(c.written), c.grammatical_case) << c.written;
}

// The same letters can give another result than in a word: "ta" is partitive here, while kerta
// above is nominative. Both harmonies are accepted, as no stem is there to compare with.
TEST(GrammaticalCase, AnEndingAfterAColonGivesItsCaseAlone) {
    const std::vector<Case> cases = {
        {"n", GENITIVE},           {"ien", GENITIVE},       {"lla", ADESSIVE}, {"ll\xC3\xA4", ADESSIVE},
        {"ssa", INESSIVE},         {"st\xC3\xA4", ELATIVE}, {"lle", ALLATIVE}, {"lta", ABLATIVE},
        {"ksi", TRANSLATIVE},      {"een", ILLATIVE},       {"iin", ILLATIVE}, {"hin", ILLATIVE},
        {"seen", ILLATIVE},        {"n\xC3\xA4", ESSIVE},   {"ta", PARTITIVE}, {"\xC3\xA4", PARTITIVE},
        {"tt\xC3\xA4", PARTITIVE}, {"t", NOMINATIVE},
    };
    for (const Case& c : cases) EXPECT_EQ(of_colon_ending(c.written), c.grammatical_case) << c.written;
}

}  // namespace
