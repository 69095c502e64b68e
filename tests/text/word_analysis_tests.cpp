#include <string>

#include <gtest/gtest.h>

#include "text/word_analysis.h"

namespace {

struct Analysed {
    const char* word;
    WordClass word_class;
    GrammaticalCase grammatical_case;
    GrammaticalNumber number;
};

// How the lookup reads a word as the text layer hands it over: either case,
// ä and ö in UTF-8, the letters at its end only; the table's words behind
// them stand for any its endings decide.
TEST(WordAnalysis, ReadsTheLettersAtTheWordsEnd) {
    const Analysed cases[] = {
        {"kokouksen", NOUN, GENITIVE, SINGULAR},
        {"KOKOUKSEN", NOUN, GENITIVE, SINGULAR},
        // A whole word (osakkaan, not the illative of -kka words) to its
        // start, which a hyphen makes too.
        {"Osakkaan", NOUN, GENITIVE, SINGULAR},
        {"talo-osakkaan", NOUN, GENITIVE, SINGULAR},
        {"Henkilöä", NOUN, PARTITIVE, SINGULAR},
        {"HENKILÖÄ", NOUN, PARTITIVE, SINGULAR},
        {"EU-jäsenen", NOUN, GENITIVE, SINGULAR},
        {"taloissa", NOUN, INESSIVE, PLURAL},
        {"käytettiin", VERB, NOMINATIVE, SINGULAR},
        // Whole words, not their endings: viime is no partitive of a noun
        // in -i, ensi no verb; koko and eri stand before a noun of any case.
        {"viime", INVARIABLE, NOMINATIVE, SINGULAR},
        {"Ensi", INVARIABLE, NOMINATIVE, SINGULAR},
        {"koko", INVARIABLE, NOMINATIVE, SINGULAR},
        {"eri", INVARIABLE, NOMINATIVE, SINGULAR},
        {"", UNKNOWN_WORD, NOMINATIVE, SINGULAR},
        {"5", UNKNOWN_WORD, NOMINATIVE, SINGULAR},
        {"talo-", UNKNOWN_WORD, NOMINATIVE, SINGULAR},
        {"\xC3", UNKNOWN_WORD, NOMINATIVE, SINGULAR},
    };
    for (const Analysed& c : cases) {
        const std::string word = c.word;
        const WordAnalysis found = analyse_word(word.data(), static_cast<uint16_t>(word.size()));
        EXPECT_EQ(+found.word_class, +c.word_class) << c.word;
        EXPECT_EQ(+found.grammatical_case, +c.grammatical_case) << c.word;
        EXPECT_EQ(+found.number, +c.number) << c.word;
    }
}

}  // namespace
