#include "text/letter_names.h"

#include "data/tsv_table.h"

namespace {

// Where Å, Ä and Ö stand after Z.
const uint16_t NORDIC_LETTERS = 26;
// A small letter's code point above its capital's, in ASCII and Latin-1.
const uint32_t SMALL_OFFSET = 0x20;

const uint16_t NAME_COLUMN = 1;

}  // namespace

const char* letter_name_at(uint16_t index) { return table_field(LETTER_NAME_TABLE, index, NAME_COLUMN); }

const char* letter_name_before_ending(const char* name) { return next_field(name); }

const char* letter_name(uint32_t code_point) {
    if ((code_point >= 'a' && code_point <= 'z') || (code_point >= 0xE0 && code_point <= 0xFE)) {
        code_point -= SMALL_OFFSET;
    }
    if (code_point >= 'A' && code_point <= 'Z') return letter_name_at(static_cast<uint16_t>(code_point - 'A'));
    if (code_point == 0xC5) return letter_name_at(NORDIC_LETTERS);      // Å
    if (code_point == 0xC4) return letter_name_at(NORDIC_LETTERS + 1);  // Ä
    if (code_point == 0xD6) return letter_name_at(NORDIC_LETTERS + 2);  // Ö
    return nullptr;
}
