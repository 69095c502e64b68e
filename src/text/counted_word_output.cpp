#include "text/counted_word_output.h"

#include "data/tsv_table.h"
#include "text/normaliser_output.h"
#include "text/number_case.h"
#include "text/number_scan.h"
#include "text/numeral_output.h"
#include "text/text_scan.h"

namespace {

// "Per" a count of a unit after a slash, both in the adessive (6,5 l/100
// km: litraa sadalla kilometrillä).
uint16_t read_per_count(uint16_t at) {
    if (char_at(at) != '/' || !is_digit_at(at + 1)) return at;
    const uint16_t count = static_cast<uint16_t>(at + 1);
    Digits number;
    const uint16_t count_end = read_digits(count, number);
    uint16_t unit_end;
    const uint16_t unit = char_at(count_end) == ' ' ? unit_after(count_end, unit_end) : NO_ROW;
    if (unit == NO_ROW) return at;
    output_number(count, count_end, number, {false, ADESSIVE, SINGULAR});
    output_counted_word(unit, ADESSIVE, false);
    return unit_end;
}

uint16_t read_per_unit(uint16_t at, bool after_money) {
    const uint16_t end = per_unit_end(at);
    if (end == at) return read_per_count(at);
    const uint16_t unit = static_cast<uint16_t>(at + (char_at(at) == ' ' ? 3 : 1));
    output_words(per_unit_word(at_text(unit), static_cast<uint16_t>(end - unit), after_money));
    return end;
}

}  // namespace

uint16_t skip_case_ending(uint16_t at) {
    uint16_t end;
    colon_case_at(at, end);
    return end;
}

uint16_t read_per_unit_and_ending(uint16_t at, bool after_money) {
    return skip_case_ending(read_per_unit(at, after_money));
}

void output_counted_word(uint16_t word, GrammaticalCase grammatical_case, bool one) {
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
    const uint16_t word = unit_after(at, end);
    if (word == NO_ROW) return skip_case_ending(at);
    // A unit that begins a compound is its first part (2 %-yksikköä:
    // kaksi prosenttiyksikköä).
    if (char_at(end) == '-' && is_letter_at(end + 1)) {
        output_counted_word(word, NOMINATIVE, true);
        const uint16_t part = static_cast<uint16_t>(end + 1);
        const uint16_t part_end = letters_end(part);
        output_word_continued(at_text(part), static_cast<uint16_t>(part_end - part));
        return part_end;
    }
    output_counted_word(word, grammatical_case, one);
    if (char_at(end - 1) == '.' && sentence_follows(end)) {
        output_mark('.');
        output_sentence_end();
        return end;
    }
    uint16_t after;
    const bool multiple = char_at(end - 1) == '.';
    if (counted_may_follow && multiple && unit_after(end, after) != NO_ROW)
        return read_counted_word(end, false, false, grammatical_case);
    return read_per_unit_and_ending(end, is_currency(word));
}
