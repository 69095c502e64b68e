#include "text/bible_references.h"
#include "text/counted_word_output.h"
#include "text/law_references.h"
#include "text/letter_names.h"
#include "text/normaliser_output.h"
#include "text/number_case.h"
#include "text/number_scan.h"
#include "text/numeral_output.h"
#include "text/symbol_words.h"
#include "text/text_scan.h"
#include "text/verbalisers.h"

// A reference to the Bible by its book, chapter and verse (bible_references.h)
// or to a law by its code (law_references.h);
// a section by its ordinal (2 §: toinen pykälä, 12 §:n kahdennentoista
// pykälän); digits joined by full stops that make no date or time (a
// version 1.2.3, a section 4.2) each a number, "piste" between them, the
// last in the case of a colon's ending (Python 3.11:n: yhdentoista).
uint16_t say_reference(const Token& token) {
    if (token.form == LAW_CODE) return read_law_reference(token.at, token.end);
    if (is_letter_at(token.at)) return read_bible_reference(token.at);
    uint16_t end = token.end;
    if (char_at(end) != '.') {
        bool one;
        uint16_t after = say_quantity(token, true, one);
        // A section parted by a letter (10 a §:ssä: kymmenennessä a
        // pykälässä, 2 b §: toinen bee pykälä): a vowel said as itself, a
        // consonant by its name.
        if (lettered_section_end(after) != after) {
            const char letter[] = {char_at(after + 1), 0};
            output_words(is_vowel_at(after + 1) ? letter : letter_name(static_cast<uint8_t>(letter[0])));
            after = static_cast<uint16_t>(after + 2);
        }
        return read_counted_word(after, true, true, token.grammatical_case);
    }
    output_cardinal(at_text(token.at), static_cast<uint16_t>(end - token.at));
    while (char_at(end) == '.' && is_digit_at(end + 1)) {
        output_words(address_word('.'));
        const uint16_t part = static_cast<uint16_t>(end + 1);
        const uint16_t next = digits_end(part);
        const NumeralForm form = {false, colon_case_at(next, end), SINGULAR};
        output_numeral(at_text(part), static_cast<uint16_t>(next - part), form);
    }
    return end;
}
