#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "speech/syllabifier.h"

namespace {

using Syllables = std::vector<std::string>;

// Every syllable of the text, up to the empty one, which must leave the
// cursor on the terminator.
Syllables syllables_of(const std::string& text) {
    Syllables result;
    const char* cursor = text.c_str();
    for (;;) {
        const std::string syllable = next_syllable(cursor);
        if (syllable.empty()) break;
        result.push_back(syllable);
    }
    EXPECT_EQ(cursor, text.c_str() + text.size()) << text;
    return result;
}

struct Case {
    std::string text;
    Syllables syllables;
};

void expect_syllables(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(syllables_of(c.text), c.syllables) << c.text;
}

TEST(Syllabifier, FinnishWords) {
    expect_syllables({
        {"TALO", {"TA", "LO"}},
        {"MAA", {"MAA"}},
        {"SUURI", {"SUU", "RI"}},
        {"KAUAN.", {"KAU", "AN"}},
        {"LUKEA", {"LU", "KEA"}},
        {"AIE", {"AI", "E"}},
        {"AALTO", {"AAL", "TO"}},
        {"MENN\x8E", {"MEN", "N\x8E"}},
        {"KANSSA", {"KANS", "SA"}},
        {"KORKKI", {"KORK", "KI"}},
        {"KAUPUNKI", {"KAU", "PUN", "KI"}},
        {"KRUUNU", {"K", "RUU", "NU"}},  // the speech rules' cut, not the dictionary's KRUU|NU
        {"H\x8E\x8EY\x99", {"H\x8E\x8E", "Y\x99"}},
        {"H\x8EN, JOKA", {"H\x8EN", "JO", "KA"}},
        {"KALA-KALA", {"KA", "LA", "KA", "LA"}},
    });
}

TEST(Syllabifier, SpaceTravelsIntoASyllableBeforeAConsonant) {
    expect_syllables({
        {"SEN KANSSA", {"SEN ", "KANS", "SA"}},
        {"SEN AIKA", {"SEN", "AI", "KA"}},
        {"SEN KRUUNU", {"SEN K", "RUU", "NU"}},  // the speech rules' cut
        {"SEN ", {"SEN "}},                      // the cursor stays on the terminator
        {"SEN 5", {"SEN"}},                      // a space before a non-letter stays out
        {"SEN -KALA", {"SEN", "KA", "LA"}},
    });
}

// The speech rules' pair step: odd as these cuts look, they are the rules'.
TEST(Syllabifier, PairStepTakesAnyByteBeforeAConsonant) {
    expect_syllables({
        {"KAN5TA", {"KAN5", "TA"}},
        {"KAN(TA", {"KAN(", "TA"}},
        {"KAN\x8FTA", {"KAN\x8F", "TA"}},
        {"KAN\tTA", {"KAN\t", "TA"}},
        {"KAN\xFFTA", {"KAN\xFF", "TA"}},
        {"KA\x8FLA", {"KA", "LA"}},  // after a vowel the same byte ends the syllable and is skipped
        {"K\x8F"
         "A",
         {"K", "A"}},
    });
}

// Cuts such as KA|LA|T and KAU|A|N are the speech rules' own, kept so.
TEST(Syllabifier, EndOfTextCountsAsConsonantAndAsVowel) {
    expect_syllables({
        {"KALAT", {"KA", "LA", "T"}},
        {"KALAT.", {"KA", "LAT"}},
        {"KAUAN", {"KAU", "A", "N"}},
        {"KALS", {"KALS"}},
        {"KALS.", {"KAL", "S"}},
        {"KALS ", {"KAL", "S"}},
        {"KALST", {"KALS", "T"}},
        {"KALST.", {"KALST"}},
        {"KALST ", {"KALST "}},  // a space before the terminator is carried
        {"K", {"K"}},
        {"A", {"A"}},
    });
}

TEST(Syllabifier, TextsWithoutLettersHaveNoSyllable) {
    expect_syllables({
        {"", {}},
        {"   ", {}},
        {"1:2. -\r\n?!\"()", {}},
        // Not the display encoding: by the speech rules none of these is a
        // letter, Latin-1 Ä and Ö (0xC4, 0xD6) among them.
        {"\x8F\x5B\x5C\xC4\xD6\x84\xE4", {}},
    });
}

TEST(Syllabifier, CallAtTheTerminatorLeavesTheCursorThere) {
    const std::string text = "TA.";
    const char* cursor = text.c_str();
    EXPECT_STREQ(next_syllable(cursor), "TA");
    EXPECT_EQ(*cursor, '.');
    for (int i = 0; i < 2; ++i) {
        EXPECT_STREQ(next_syllable(cursor), "");
        EXPECT_EQ(cursor, text.c_str() + 3);
    }
}

TEST(Syllabifier, LongConsonantRunEndsWhenTheBufferIsFull) {
    const std::string run(40, 'K');
    // Unlimited, A and all 40 consonants would be one syllable.
    Syllables cut = {"A" + std::string(31, 'K')};
    cut.insert(cut.end(), 9, "K");
    expect_syllables({
        {"A" + run, cut}, {"AA" + std::string(30, 'K'), {"AA" + std::string(30, 'K')}},  // 32 fit
    });
    EXPECT_EQ(syllable_buffer[SYLLABLE_MAX], 0);
}

}  // namespace
