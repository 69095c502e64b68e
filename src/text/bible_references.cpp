#include "text/bible_references.h"

#include "data/tsv_table.h"
#include "seam/text_length.h"
#include "text/normaliser_output.h"
#include "text/numeral_output.h"
#include "text/text_scan.h"
#include "text/written_form.h"

namespace {

const uint16_t WRITTEN_COLUMN = 0;
const uint16_t SPOKEN_COLUMN = 1;
const uint16_t NUMBERED_COLUMN = 2;
const uint16_t CHAPTER_COLUMN = 3;

// The book's row whose abbreviation is written from at to end, or
// BIBLE_BOOK_TABLE.rows.
uint16_t book_row(uint16_t at, uint16_t end) {
    return row_written_as(BIBLE_BOOK_TABLE, WRITTEN_COLUMN, at_text(at), static_cast<uint16_t>(end - at));
}

// The end of the book's abbreviation whose letters end at end: past its
// full stop.
uint16_t book_end(uint16_t end) { return static_cast<uint16_t>(char_at(end) == '.' ? end + 1 : end); }

// The chapter and verse after the book's end at at (" 5:3"), or a chapter
// alone that a word, a mark or the text's end follows (Joh. 3, Ps. 23).
bool chapter_and_verse_at(uint16_t at) {
    if (char_at(at) != ' ' || !is_digit_at(at + 1)) return false;
    const uint16_t chapter_end = digits_end(static_cast<uint16_t>(at + 1));
    if (char_at(chapter_end) == ':') return is_digit_at(chapter_end + 1);
    const char after = char_at(chapter_end);
    return after == ' ' || after == ',' || after == ';' || after == ')' || after == 0 ||
           (after == '.' && !is_digit_at(chapter_end + 1));
}

void output_number_at(uint16_t at, uint16_t end, GrammaticalCase grammatical_case) {
    output_numeral(at_text(at), static_cast<uint16_t>(end - at), {false, grammatical_case, SINGULAR});
}

}  // namespace

bool bible_reference_at(uint16_t at, uint16_t end) {
    const uint16_t written_end = book_end(end);
    return chapter_and_verse_at(written_end) && book_row(at, written_end) < BIBLE_BOOK_TABLE.rows;
}

uint16_t read_bible_reference(uint16_t at) {
    const uint16_t written_end = book_end(letters_end(at));
    const uint16_t book = book_row(at, written_end);
    // A number before the book is its ordinal (1. Kor.), read already.
    const bool numbered = at >= 3 && char_at(at - 1) == ' ' && char_at(at - 2) == '.' && is_digit_at(at - 3);
    output_words(table_field(BIBLE_BOOK_TABLE, book, numbered ? NUMBERED_COLUMN : SPOKEN_COLUMN));
    const uint16_t chapter = static_cast<uint16_t>(written_end + 1);
    const uint16_t chapter_end = digits_end(chapter);
    // A psalm's word is the book's name, said once (psalmi 23).
    const char* chapter_word = table_field(BIBLE_BOOK_TABLE, book, CHAPTER_COLUMN);
    if (!is_written_as(chapter_word, length_of(chapter_word), table_field(BIBLE_BOOK_TABLE, book, SPOKEN_COLUMN)))
        output_words(chapter_word);
    output_number_at(chapter, chapter_end, NOMINATIVE);
    if (char_at(chapter_end) != ':') return chapter_end;
    const uint16_t verse = static_cast<uint16_t>(chapter_end + 1);
    const uint16_t verse_end = digits_end(verse);
    // Verses from one to another (13:4-7): jakeet neljästä seitsemään.
    if ((char_at(verse_end) == '-') && is_digit_at(verse_end + 1)) {
        const uint16_t last_end = digits_end(static_cast<uint16_t>(verse_end + 1));
        output_words("jakeet");
        output_number_at(verse, verse_end, ELATIVE);
        output_number_at(static_cast<uint16_t>(verse_end + 1), last_end, ILLATIVE);
        return last_end;
    }
    output_words("jae");
    output_number_at(verse, verse_end, NOMINATIVE);
    return verse_end;
}
