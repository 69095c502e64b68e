// What the core makes of Finnish, for Voikko to judge in tests: each number
// on standard input in every form (`finnish-forms numerals`), or the case
// that each word's ending gives it (`finnish-forms cases`); a line a form,
// fields apart by tabs.
#include <cstring>
#include <iostream>
#include <string>

#include "text/grammatical_case.h"
#include "text/number_words.h"

namespace {

const char* const CASE_NAMES[CASE_COUNT] = {
    "nominative", "genitive", "partitive", "essive",   "translative", "inessive",   "elative",
    "illative",   "adessive", "ablative",  "allative", "abessive",    "comitative", "instructive",
};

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

}  // namespace

int main(int argc, char** argv) {
    const bool numerals = argc == 2 && std::strcmp(argv[1], "numerals") == 0;
    if (!numerals && !(argc == 2 && std::strcmp(argv[1], "cases") == 0)) {
        std::cerr << "usage: finnish-forms numerals|cases < one number or word a line\n";
        return 2;
    }
    for (std::string line; std::getline(std::cin, line);) {
        if (numerals) {
            print_numerals(line);
        } else {
            const GrammaticalCase found = case_of_word(line.data(), static_cast<uint16_t>(line.size()));
            std::cout << line << '\t' << CASE_NAMES[found] << '\n';
        }
    }
}
