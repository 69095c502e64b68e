/*
 * Finds one character's plain form by trying sources in a fixed order, the first with an answer
 * deciding: ASCII itself, the letter table, the mark table, then the word tables. A nullptr from a
 * lookup passes the character on to the next source. No state is kept between calls.
 */
#include "text/folded_text.h"

#include "text/letter_folding.h"
#include "text/symbol_words.h"
#include "text/utf8.h"

namespace {

uint16_t copy_text(const char* text, char* out) {
    uint16_t length = 0;
    // The bound keeps the copy inside a buffer of PLAIN_FORM_MAX bytes; "..." takes 3 of the 4.
    while (text[length] != 0 && length < PLAIN_FORM_MAX) {
        out[length] = text[length];
        ++length;
    }
    return length;
}

bool written_with(const char* written, uint32_t code_point) {
    for (uint16_t size = 0; *written != 0; written += size)
        if (utf8_code_point(written, size) == code_point) return true;
    return false;
}

// Whether a table of counted, symbol or fraction words writes a form with
// it (€, °, ², ½, ...), so that the character must reach the normaliser.
bool is_table_symbol(uint32_t code_point) {
    for (uint16_t row = 0; row < COUNTED_WORD_COUNT; ++row)
        if (written_with(COUNTED_WORDS[row].written, code_point)) return true;
    for (uint16_t row = 0; row < SYMBOL_WORD_COUNT; ++row)
        if (written_with(SYMBOL_WORDS[row].written, code_point)) return true;
    for (uint16_t row = 0; row < FRACTION_WORD_COUNT; ++row)
        if (written_with(FRACTION_WORDS[row].written, code_point)) return true;
    return false;
}

}  // namespace

uint16_t plain_form(uint32_t code_point, char* out) {
    if (code_point < 0x80) {
        out[0] = static_cast<char>(code_point);
        return 1;
    }
    if (const char* letters = folded_letter(code_point)) return copy_text(letters, out);
    // An empty text is not nullptr: a soft hyphen stops here with length 0, never reaching the
    // word tables.
    if (const char* mark = folded_mark(code_point)) return copy_text(mark, out);
    if (is_table_symbol(code_point)) return static_cast<uint16_t>(utf8_put(out, code_point) - out);
    return 0;
}
