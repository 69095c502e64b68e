/*
 * Turns a code point into its plain bytes and returns how many it wrote. ASCII stays as it is; a
 * folded letter or mark comes next, and only then a symbol of the tables, kept in UTF-8. Anything
 * else gives 0 and leaves out untouched.
 */
#include "text/folded_text.h"

#include "data/tsv_table.h"
#include "text/letter_folding.h"
#include "text/symbol_words.h"
#include "text/utf8.h"

namespace {

// Writes no terminator, so the length returned is the only end; a text longer than PLAIN_FORM_MAX
// is cut there.
uint16_t copy_text(const char* text, char* out) {
    uint16_t length = 0;
    while (text[length] != 0 && length < PLAIN_FORM_MAX) {
        out[length] = text[length];
        ++length;
    }
    return length;
}

// Steps by the size of each character decoded, so whole characters are compared, not bytes.
bool written_with(const char* written, uint32_t code_point) {
    for (uint16_t size = 0; *written != 0; written += size)
        if (utf8_code_point(written, size) == code_point) return true;
    return false;
}

// Whether a table of counted, symbol or fraction words writes a form with
// it (€, °, ², ½, ...), so that the character must reach the normaliser.
const TsvTable* const SYMBOL_TABLES[] = {&COUNTED_WORD_TABLE, &SYMBOL_TABLE, &FRACTION_TABLE};

bool is_table_symbol(uint32_t code_point) {
    for (const TsvTable* table : SYMBOL_TABLES) {
        for (uint16_t row = 0; row < table->rows; ++row)
            if (written_with(table_field(*table, row, 0), code_point)) return true;
    }
    return false;
}

}  // namespace

uint16_t plain_form(uint32_t code_point, char* out) {
    if (code_point < 0x80) {
        out[0] = static_cast<char>(code_point);
        return 1;
    }
    if (const char* letters = folded_letter(code_point)) return copy_text(letters, out);
    if (const char* mark = folded_mark(code_point)) return copy_text(mark, out);
    // Kept as several bytes, three for €, so out must have room for them.
    if (is_table_symbol(code_point)) return static_cast<uint16_t>(utf8_put(out, code_point) - out);
    return 0;
}
