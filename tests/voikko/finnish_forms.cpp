// What the core makes of Finnish, for Voikko to judge in tests: each number
// on standard input in every form (`finnish-forms numerals`), the case
// that each word's ending gives it (`finnish-forms cases`), or each word's
// class, case and number from the table of endings (`finnish-forms
// analyses`), or every counted word in every case of the singular and the
// words "per" a unit (`finnish-forms units`, no input); a line a form,
// fields apart by tabs.
#include <iostream>
#include <string>

#include "data/tsv_table.h"
#include "text/grammatical_case.h"
#include "text/number_words.h"
#include "text/symbol_words.h"
#include "text/word_analysis.h"

namespace {

const char* const CLASS_NAMES[] = {"unknown", "noun", "adjective", "verb", "numeral", "pronoun", "invariable"};

void print_analysis(const std::string& word) {
    const WordAnalysis found = analyse_word(word.data(), static_cast<uint16_t>(word.size()));
    std::cout << word << '\t' << CLASS_NAMES[found.word_class] << '\t' << CASE_NAMES[found.grammatical_case] << '\t'
              << (found.number == PLURAL ? "plural" : "singular") << '\n';
}

void print_numerals(const std::string& digits) {
    char words[NUMBER_WORDS_SIZE];
    for (const bool ordinal : {false, true}) {
        for (const GrammaticalNumber number : {SINGULAR, PLURAL}) {
            for (uint16_t c = 0; c < CASE_COUNT; ++c) {
                const NumeralForm form = {ordinal, static_cast<GrammaticalCase>(c), number};
                numeral_words(digits.data(), static_cast<uint16_t>(digits.size()), form, words);
                std::cout << digits << '\t' << (ordinal ? "ordinal" : "cardinal") << '\t'
                          << (number == PLURAL ? "plural" : "singular") << '\t' << CASE_NAMES[c] << '\t' << words
                          << '\n';
            }
        }
    }
}

void print_units() {
    char form[COUNTED_WORD_SIZE];
    for (uint16_t row = 0; row < COUNTED_WORD_TABLE.rows; ++row) {
        for (uint16_t c = 0; c < CASE_COUNT; ++c) {
            counted_word_form(row, static_cast<GrammaticalCase>(c), SINGULAR, form);
            std::cout << counted_word_written(row) << '\t' << counted_word_spoken(row) << '\t' << CASE_NAMES[c] << '\t'
                      << form << '\n';
        }
    }
    for (uint16_t row = 0; row < PER_UNIT_TABLE.rows; ++row) {
        for (const uint16_t column : {1, 2})
            std::cout << table_field(PER_UNIT_TABLE, row, 0) << "\tper\t-\t" << table_field(PER_UNIT_TABLE, row, column)
                      << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode == "units") {
        print_units();
        return 0;
    }
    if (mode != "numerals" && mode != "cases" && mode != "analyses") {
        std::cerr << "usage: finnish-forms numerals|cases|analyses < one number or word a line, finnish-forms units\n";
        return 2;
    }
    for (std::string line; std::getline(std::cin, line);) {
        if (mode == "numerals") {
            print_numerals(line);
        } else if (mode == "analyses") {
            print_analysis(line);
        } else {
            const GrammaticalCase found = case_of_word(line.data(), static_cast<uint16_t>(line.size()));
            std::cout << line << '\t' << CASE_NAMES[found] << '\n';
        }
    }
}
