#include "text/abbreviations.h"

#include "data/tsv_table.h"
#include "seam/text_length.h"
#include "text/written_form.h"

namespace {

const uint16_t SPOKEN_COLUMN = 1;
const uint16_t ENDS_SENTENCE_COLUMN = 2;

const uint8_t LETTER_COUNT = 26;

// a-z as 0-25, whatever the case; any other byte as 26 or more.
uint8_t letter_index(char c) { return static_cast<uint8_t>((c | 0x20) - 'a'); }

// The rows of each first letter: those of letter i are from first[i] up to
// first[i + 1], and bit n of lengths[i] is set when one of them is n bytes
// long, so that most words are passed over at one test. Made from the
// table, whose rows are in the order of their first letters, at the first
// lookup.
struct LetterRows {
    uint8_t first[LETTER_COUNT + 1];
    uint8_t lengths[LETTER_COUNT];
    bool made;
};

static_assert(ABBREVIATION_WRITTEN_MAX < 8, "a length is a bit of a byte");

LetterRows letter_rows;

void make_letter_rows() {
    uint8_t row = 0;
    for (uint8_t letter = 0; letter <= LETTER_COUNT; ++letter) {
        letter_rows.first[letter] = row;
        for (; row < ABBREVIATION_TABLE.rows && letter_index(abbreviation_written(row)[0]) == letter; ++row) {
            const uint16_t length = length_of(abbreviation_written(row));
            letter_rows.lengths[letter] = static_cast<uint8_t>(letter_rows.lengths[letter] | 1 << length);
        }
    }
    letter_rows.made = true;
}

// Whether word is written as written with its first letter in capitals.
bool is_capitalised(const char* word, uint16_t length, const char* written) {
    const char first = written[0];
    if (length == 0 || first < 'a' || first > 'z' || word[0] != first - 'a' + 'A') return false;
    return is_written_as(word + 1, static_cast<uint16_t>(length - 1), written + 1);
}

}  // namespace

const char* abbreviation_written(uint16_t row) { return table_field(ABBREVIATION_TABLE, row, 0); }

const char* abbreviation_spoken(uint16_t row) { return table_field(ABBREVIATION_TABLE, row, SPOKEN_COLUMN); }

bool abbreviation_may_end_sentence(uint16_t row) {
    return table_field(ABBREVIATION_TABLE, row, ENDS_SENTENCE_COLUMN)[0] == 'y';
}

uint16_t find_abbreviation(const char* word, uint16_t length) {
    if (length == 0 || length > ABBREVIATION_WRITTEN_MAX) return NO_ROW;
    if (!letter_rows.made) make_letter_rows();
    const uint8_t letter = letter_index(word[0]);
    if (letter >= LETTER_COUNT || (letter_rows.lengths[letter] >> length & 1) == 0) return NO_ROW;
    for (uint8_t row = letter_rows.first[letter]; row < letter_rows.first[letter + 1]; ++row) {
        const char* written = abbreviation_written(row);
        if (is_written_as(word, length, written) || is_capitalised(word, length, written)) return row;
    }
    return NO_ROW;
}
