#include "text/counted_word_output.h"

#include "text/normaliser_output.h"
#include "text/number_case.h"
#include "text/number_scan.h"
#include "text/text_scan.h"

namespace {

uint16_t read_per_unit(uint16_t at) {
    const bool spaced = char_at(at) == ' ' && char_at(at + 1) == '/' && char_at(at + 2) == ' ';
    const uint16_t slash = spaced ? static_cast<uint16_t>(at + 1) : at;
    const uint16_t unit = static_cast<uint16_t>(slash + (spaced ? 2 : 1));
    if (char_at(slash) != '/' || !is_letter_at(unit)) return at;
    const uint16_t end = letters_end(unit);
    const char* word = per_unit_word(at_text(unit), static_cast<uint16_t>(end - unit));
    if (word == nullptr || is_digit_at(end)) return at;
    output_words(word);
    return end;
}

}  // namespace

uint16_t skip_case_ending(uint16_t at) {
    uint16_t end;
    colon_case_at(at, end);
    return end;
}

uint16_t read_per_unit_and_ending(uint16_t at) { return skip_case_ending(read_per_unit(at)); }

void output_counted_word(const CountedWord& word, GrammaticalCase grammatical_case, bool one) {
    char words[COUNTED_WORD_SIZE];
    if (grammatical_case == NOMINATIVE || grammatical_case == PARTITIVE)
        grammatical_case = one ? NOMINATIVE : PARTITIVE;
    output_word(words, counted_word_form(word, grammatical_case, SINGULAR, words));
}

// A written form with a full stop (v., milj.) keeps it as the sentence's
// end where one follows. What a multiple written so counts comes after it:
// 1 milj. € is "yksi miljoona euroa".
uint16_t read_counted_word(uint16_t at, bool one, bool counted_may_follow, GrammaticalCase grammatical_case) {
    uint16_t end;
    const CountedWord* word = unit_after(at, end);
    if (word == nullptr) return skip_case_ending(at);
    // A unit that begins a compound is its first part (2 %-yksikköä:
    // kaksi prosenttiyksikköä).
    if (char_at(end) == '-' && is_letter_at(end + 1)) {
        output_counted_word(*word, NOMINATIVE, true);
        return static_cast<uint16_t>(end + 1);
    }
    output_counted_word(*word, grammatical_case, one);
    if (char_at(end - 1) == '.' && sentence_follows(end)) {
        output_mark('.');
        output_sentence_end();
        return end;
    }
    const bool multiple = char_at(end - 1) == '.';
    if (counted_may_follow && multiple) return read_counted_word(end, false, false, grammatical_case);
    return read_per_unit_and_ending(end);
}
