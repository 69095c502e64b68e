/*
 * Recognises a law code's abbreviation by what follows it and speaks the reference as words.
 * law_reference_at looks ahead without output; read_law_reference expects that test to have passed
 * for the same at and end, since it uses the table row it finds without checking it. Both share
 * the lookahead helpers, so they agree on which form stands there.
 */
#include "text/law_references.h"

#include "data/tsv_table.h"
#include "text/counted_word_output.h"
#include "text/normaliser_output.h"
#include "text/number_case.h"
#include "text/number_scan.h"
#include "text/numeral_output.h"
#include "text/symbol_words.h"
#include "text/text_scan.h"

namespace {

const uint16_t WRITTEN_COLUMN = 0;
const uint16_t GENITIVE_COLUMN = 1;

uint16_t law_row(uint16_t at, uint16_t end) {
    return row_written_as(LAW_CODE_TABLE, WRITTEN_COLUMN, at_text(at), static_cast<uint16_t>(end - at));
}

// After the code at end: " 21:1", its chapter's digits' end in chapter_end.
bool chapter_and_section_at(uint16_t end, uint16_t& chapter_end) {
    if (char_at(end) != ' ' || !is_digit_at(end + 1)) return false;
    // In "RL 21:1" with R at 0, end is 2, the chapter starts at 3, chapter_end is 5 and the
    // section starts at 6.
    chapter_end = digits_end(static_cast<uint16_t>(end + 1));
    return char_at(chapter_end) == ':' && is_digit_at(chapter_end + 1);
}

// After the code at end: " 21 §" or " 21§".
bool section_at(uint16_t end) {
    if (char_at(end) != ' ' || !is_digit_at(end + 1)) return false;
    uint16_t sign_end;
    const uint16_t unit = unit_after(digits_end(static_cast<uint16_t>(end + 1)), sign_end);
    // sizeof counts the terminating null, so one is taken off to leave the sign's UTF-8 bytes.
    return unit != NO_ROW && unit == find_counted_word("§", sizeof "§" - 1);
}

void output_ordinal(uint16_t at, uint16_t end, GrammaticalCase grammatical_case) {
    output_numeral(at_text(at), static_cast<uint16_t>(end - at), {true, grammatical_case, SINGULAR});
}

}  // namespace

bool law_reference_at(uint16_t at, uint16_t end) {
    uint16_t chapter_end;
    return (chapter_and_section_at(end, chapter_end) || section_at(end)) && law_row(at, end) < LAW_CODE_TABLE.rows;
}

uint16_t read_law_reference(uint16_t at, uint16_t end) {
    output_words(table_field(LAW_CODE_TABLE, law_row(at, end), GENITIVE_COLUMN));
    uint16_t chapter_end;
    // For "PL 21 §" only the code's genitive is spoken here; returning end leaves the number and
    // sign to the caller.
    if (!chapter_and_section_at(end, chapter_end)) return end;
    output_ordinal(static_cast<uint16_t>(end + 1), chapter_end, GENITIVE);
    output_words("luvun");
    const uint16_t section = static_cast<uint16_t>(chapter_end + 1);
    const uint16_t section_end = digits_end(section);
    // The section takes the case of an ending after it (RL 21:1:n mukaan).
    uint16_t ending_end;
    const GrammaticalCase grammatical_case = colon_case_at(section_end, ending_end);
    output_ordinal(section, section_end, grammatical_case);
    // Takes the ordinal's case, so that the two words agree.
    output_counted_word(find_counted_word("§", sizeof "§" - 1), grammatical_case, true);
    return ending_end;
}
