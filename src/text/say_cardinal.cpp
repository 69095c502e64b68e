#include "text/counted_word_output.h"
#include "text/normaliser_output.h"
#include "text/numeral_output.h"
#include "text/text_scan.h"
#include "text/verbalisers.h"
#include "text/written_form.h"

namespace {

// How a multiple's compound begins (2-kertainen: kaksinkertainen,
// 10-kertaistui: kymmenkertaistui): one to six in the instructive and ten
// in its short stem, as Finnish writes them; any other number in the
// nominative (kahdeksankertainen, satakertainen).
const char* const MULTIPLE_STEMS[] = {nullptr,  "yksin", "kaksin", "kolmin", "nelin", "viisin",
                                      "kuusin", nullptr, nullptr,  nullptr,  "kymmen"};
const uint16_t MULTIPLE_STEM_COUNT = sizeof MULTIPLE_STEMS / sizeof MULTIPLE_STEMS[0];

// The compound of a multiple that the number at token begins, and where
// the text goes on; token.at where its word is no multiple's.
uint16_t say_multiple(const Token& token) {
    const uint16_t word = static_cast<uint16_t>(token.end + 1);
    const uint16_t word_end = letters_end(word);
    if (char_at(token.end) != '-' || word_end - word < 6 || !is_written_as(at_text(word), 6, "kertai")) return token.at;
    Digits number;
    read_digits(token.at, number);
    uint16_t value = MULTIPLE_STEM_COUNT;
    if (number.count <= 2) value = static_cast<uint16_t>(number.digits[0] - '0');
    if (number.count == 2) value = static_cast<uint16_t>(value * 10 + number.digits[1] - '0');
    if (value < MULTIPLE_STEM_COUNT && MULTIPLE_STEMS[value] != nullptr)
        output_words(MULTIPLE_STEMS[value]);
    else
        output_number(token.at, token.end, number, {false, NOMINATIVE, SINGULAR});
    output_word_continued(at_text(word), static_cast<uint16_t>(word_end - word));
    return word_end;
}

}  // namespace

uint16_t say_quantity(const Token& token, bool ordinal, bool& one) {
    Digits number;
    read_digits(token.at, number);
    one = is_one(number);
    uint16_t fraction_end = token.end;
    if (char_at(fraction_end) == ',' && is_digit_at(fraction_end + 1)) {
        fraction_end = digits_end(fraction_end + 1);
        one = false;
    }
    // A numeral in the nominative counts a partitive (viisi kilometriä),
    // but for one that its sentence puts in the partitive (ei viittä).
    const GrammaticalCase grammatical_case = token.grammatical_case;
    const bool counts_partitive = grammatical_case == PARTITIVE && !ordinal && token.form != GOVERNED;
    const NumeralForm form = {ordinal, counts_partitive ? NOMINATIVE : grammatical_case, token.number};
    output_decimal_number(token.at, token.end, fraction_end, number, form);
    return fraction_end;
}

// From the first, in the elative, to the second, in the illative (viidestä
// kymmeneen henkeä).
uint16_t say_range(const Token& token) {
    const uint16_t end =
        output_number_pair(token.at, token.end, {false, ELATIVE, SINGULAR}, 0, {false, ILLATIVE, SINGULAR});
    return read_counted_word(end, false, true, NOMINATIVE);
}

// A number in its case; the first of two that stand as written with a
// pause between (1939-1945, viiden-kymmenen kilometrin); one written onto
// a word's part the compound's first part, in the nominative (5-vuotiaalle:
// viisivuotiaalle, 1990-luvulla).
uint16_t say_cardinal(const Token& token) {
    if (token.form == RANGE) return say_range(token);
    if (token.form == FIRST_OF_RANGE) {
        Digits first;
        read_digits(token.at, first);
        output_number(token.at, token.end, first, {false, token.grammatical_case, SINGULAR});
        output_mark('-');
        return static_cast<uint16_t>(token.end + 1);
    }
    if (const uint16_t end = say_multiple(token); end != token.at) return end;
    bool one;
    const uint16_t end = say_quantity(token, false, one);
    if (char_at(end) == '-' && is_letter_at(end + 1)) {
        // After a name's letters (COVID-19-rokote, A4-paperi) the number
        // ends the name, and the word after stands apart.
        if (token.at > 0 && (is_letter_at(token.at - 1) || char_at(token.at - 1) == '-')) {
            output_space();
            return static_cast<uint16_t>(end + 1);
        }
        const uint16_t part = static_cast<uint16_t>(end + 1);
        const uint16_t part_end = letters_end(part);
        output_word_continued(at_text(part), static_cast<uint16_t>(part_end - part));
        return part_end;
    }
    return skip_case_ending(end);
}
