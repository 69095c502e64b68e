#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tsv_table.h"
#include "text/abbreviations.h"
#include "text/letter_names.h"
#include "text/number_words.h"
#include "text/symbol_words.h"

namespace {

// Lower-case Finnish words, a-z, ä and ö, with one space between words.
bool is_finnish_words(const std::string& text) {
    bool word_start = true;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == ' ') {
            if (word_start) return false;
            word_start = true;
            continue;
        }
        word_start = false;
        if (text[at] >= 'a' && text[at] <= 'z') continue;
        if (text.compare(at, 2, "ä") != 0 && text.compare(at, 2, "ö") != 0) return false;
        ++at;
    }
    return !word_start;
}

TEST(WordTables, EverySpokenFormIsFinnishWords) {
    std::vector<std::string> spoken = {MINUS_WORD, DECIMAL_COMMA_WORD, CLOCK_WORD};
    for (const TsvTable* table :
         {&ABBREVIATION_TABLE, &SYMBOL_TABLE, &FRACTION_TABLE, &ADDRESS_MARK_TABLE, &PER_UNIT_TABLE}) {
        for (uint16_t row = 0; row < table->rows; ++row) spoken.emplace_back(table_field(*table, row, 1));
    }
    char form[COUNTED_WORD_SIZE];
    for (uint16_t row = 0; row < COUNTED_WORD_TABLE.rows; ++row) {
        for (uint16_t c = 0; c < CASE_COUNT; ++c) {
            for (const GrammaticalNumber number : {SINGULAR, PLURAL}) {
                counted_word_form(row, static_cast<GrammaticalCase>(c), number, form);
                spoken.push_back(form);
            }
        }
    }
    for (uint16_t letter = 0; letter < LETTER_COUNT; ++letter) spoken.push_back(letter_name_at(letter));
    for (const std::string& words : spoken) EXPECT_TRUE(is_finnish_words(words)) << '"' << words << '"';
}

// A lookup finds each row by its own written form: no form is written twice,
// and none is another's with a capital first letter.
TEST(WordTables, EveryWrittenFormFindsItsOwnRow) {
    for (uint16_t row = 0; row < ABBREVIATION_TABLE.rows; ++row) {
        const std::string written(abbreviation_written(row));
        EXPECT_EQ(find_abbreviation(written.data(), static_cast<uint16_t>(written.size())), row) << written;
    }
    for (uint16_t row = 0; row < COUNTED_WORD_TABLE.rows; ++row) {
        const std::string written(counted_word_written(row));
        EXPECT_EQ(find_counted_word(written.data(), static_cast<uint16_t>(written.size())), row) << written;
    }
    std::set<std::string> symbols, marks;
    for (uint16_t row = 0; row < SYMBOL_TABLE.rows; ++row) {
        const std::string written = table_field(SYMBOL_TABLE, row, 0);
        EXPECT_TRUE(symbols.insert(written).second) << written;
        // a counted symbol read with no number would be hidden behind it
        EXPECT_EQ(find_counted_word(written.data(), static_cast<uint16_t>(written.size())), NO_ROW) << written;
    }
    for (uint16_t row = 0; row < ADDRESS_MARK_TABLE.rows; ++row) {
        const std::string written = table_field(ADDRESS_MARK_TABLE, row, 0);
        EXPECT_EQ(written.size(), 1u) << written;
        EXPECT_TRUE(marks.insert(written).second) << written;
    }
}

TEST(WordTables, AbbreviationRowsKeepTheirRules) {
    for (uint16_t row = 0; row < ABBREVIATION_TABLE.rows; ++row) {
        const std::string written(abbreviation_written(row));
        // the capital match at a sentence's start needs an ASCII first letter
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(written[0]))) << written;
        // only a full stop can be the sentence's as well
        if (abbreviation_may_end_sentence(row)) {
            EXPECT_EQ(written.back(), '.') << written;
        }
    }
}

// Each counted word ends in the nominative of its stems' class, which its
// forms replace; its nominative and partitive differ.
TEST(WordTables, CountedWordsFitTheirStems) {
    char nominative[COUNTED_WORD_SIZE];
    char partitive[COUNTED_WORD_SIZE];
    for (uint16_t row = 0; row < COUNTED_WORD_TABLE.rows; ++row) {
        const std::string spoken(counted_word_spoken(row));
        const std::string written(counted_word_written(row));
        const std::string first = spoken.substr(0, spoken.find(' '));
        uint16_t tail_length;
        const char* tail_stem = stem_of(counted_word_stems(row), NOMINATIVE_STEM, tail_length);
        const std::string tail(tail_stem, tail_length);
        EXPECT_EQ(first.substr(first.size() - tail.size()), tail) << written;
        counted_word_form(row, NOMINATIVE, SINGULAR, nominative);
        counted_word_form(row, PARTITIVE, SINGULAR, partitive);
        EXPECT_EQ(nominative, spoken) << written;
        EXPECT_STRNE(nominative, partitive) << written;
    }
}

}  // namespace
