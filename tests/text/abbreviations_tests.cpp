#include <string>

#include <gtest/gtest.h>

#include "data/tsv_table.h"
#include "text/abbreviations.h"

namespace {

uint16_t find(const std::string& word) { return find_abbreviation(word.data(), static_cast<uint16_t>(word.size())); }

TEST(FindAbbreviation, WholeWordsAsWritten) {
    const struct {
        const char* word;
        const char* spoken;
        bool may_end_sentence;
    } cases[] = {
        {"esim.", "esimerkiksi", false},
        {"Esim.", "esimerkiksi", false},  // at a sentence's start
        {"jne.", "ja niin edelleen", true},
        {"mm.", "muun muassa", false},
        {"klo", "kello", false},
        {"Klo", "kello", false},
        {"eKr.", "ennen kristusta", true},
        {"jäs.", "jäsen", false},
        {"Jäs.", "jäsen", false},
        {"n:o", "numero", false},
        {"tri", "tohtori", false},
        {"Oy", "osakeyhtiö", false},
        {"yms.", "ynnä muuta sellaista", true},
    };
    for (const auto& c : cases) {
        const uint16_t found = find(c.word);
        ASSERT_NE(found, NO_ROW) << c.word;
        EXPECT_STREQ(abbreviation_spoken(found), c.spoken) << c.word;
        EXPECT_EQ(abbreviation_may_end_sentence(found), c.may_end_sentence) << c.word;
    }
}

TEST(FindAbbreviation, OtherWordsDoNotMatch) {
    for (const char* word : {
             "esim",    // without its stop
             "esim.,",  // the caller hands the word alone
             "ESIM.",   // only the first letter may be a capital
             "eSIM.",
             "esi.",
             "Klo.",  // klo takes no stop: the caller strips a sentence's stop and asks again
             "mm",    // the unit, a counted word
             "s",
             "oy",  // a company form is written Oy
             "EKR.",
             "kello",
             "ja",
             "on",
             "",
         }) {
        EXPECT_EQ(find(word), NO_ROW) << word;
    }
}

TEST(FindAbbreviation, ReadsOnlyTheLengthGiven) {
    const uint16_t found = find_abbreviation("esim. jne.", 5);
    ASSERT_NE(found, NO_ROW);
    EXPECT_STREQ(abbreviation_written(found), "esim.");
    EXPECT_EQ(find_abbreviation("esim.", 4), NO_ROW);
}

}  // namespace
