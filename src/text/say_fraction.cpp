#include "text/counted_word_output.h"
#include "text/normaliser_output.h"
#include "text/numeral_output.h"
#include "text/text_scan.h"
#include "text/verbalisers.h"

namespace {

const char PER_WORD[] = "kautta";

// n/d as Finnish says it: puoli, kolme neljäsosaa, yksi kolmasosa.
uint16_t output_slashed(uint16_t end) {
    const char numerator = char_at(end - 1);
    const uint16_t denominator_end = digits_end(end + 1);
    if (denominator_end == end + 2 && char_at(end + 1) == '2') {
        output_words(half_word());
        return denominator_end;
    }
    if (numerator > '1') output_numeral(at_text(end - 1), 1, CARDINAL_NOMINATIVE);
    output_numeral(at_text(end + 1), static_cast<uint16_t>(denominator_end - end - 1), ORDINAL_NOMINATIVE);
    const bool many = numerator > '1';
    output_word_continued(PARTS_WORD, many ? sizeof PARTS_WORD - 1 : sizeof PARTS_WORD - 2);
    return denominator_end;
}

}  // namespace

// A fraction written as one character (½: puoli), as n/d (3/4: kolme
// neljäsosaa) or after a whole number (2½: kaksi ja puoli; 1½:
// puolitoista), and what it counts in the nominative.
uint16_t say_fraction(const Token& token) {
    uint16_t length;
    // A ratio as Finnish says it, the second in the illative (1:50 000:
    // yksi viiteenkymmeneentuhanteen); a blood pressure's two with kautta
    // between (120/80: satakaksikymmentä kautta kahdeksankymmentä).
    if (token.form == RATIO) {
        Digits first;
        Digits second;
        read_digits(token.at, first);
        const uint16_t second_end = read_digits(static_cast<uint16_t>(token.end + 1), second);
        const bool pressure = char_at(token.end) == '/';
        output_number(token.at, token.end, first, CARDINAL_NOMINATIVE);
        if (pressure) output_words(PER_WORD);
        output_number(static_cast<uint16_t>(token.end + 1), second_end, second,
                      pressure ? CARDINAL_NOMINATIVE : NumeralForm{false, ILLATIVE, SINGULAR});
        return read_counted_word(second_end, false, true, NOMINATIVE);
    }
    if (!is_digit_at(token.at)) {
        output_words(fraction_at(token.at, length));
        return read_counted_word(static_cast<uint16_t>(token.at + length), false, true, NOMINATIVE);
    }
    const uint16_t end = token.end;
    if (char_at(end) == '/') {
        return read_counted_word(output_slashed(end), false, true, NOMINATIVE);
    }
    Digits number;
    read_digits(token.at, number);
    const char* fraction = fraction_at(end, length);
    if (is_one(number) && fraction == half_word()) {
        output_words(HALF_PAST_ONE_WORD);
    } else {
        output_number(token.at, end, number, CARDINAL_NOMINATIVE);
        output_words(AND_WORD);
        output_words(fraction);
    }
    return read_counted_word(static_cast<uint16_t>(end + length), false, true, NOMINATIVE);
}
