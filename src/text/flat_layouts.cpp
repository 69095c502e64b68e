/*
 * Recognises the rooms of a flat and writes them in words, in two passes over the same text.
 * flat_layout_end checks the whole form, and say_flat_layout then walks it again without those
 * checks, so it needs the end that the first returned, and only where that lies past at.
 */
#include "text/flat_layouts.h"

#include "data/tsv_table.h"
#include "text/normaliser_output.h"
#include "text/number_scan.h"
#include "text/numeral_output.h"
#include "text/text_scan.h"

namespace {

// Whether the letters from at to end name a room of the table.
bool is_room(uint16_t at, uint16_t end) {
    return end > at &&
           row_written_as(FLAT_ROOM_TABLE, 0, at_text(at), static_cast<uint16_t>(end - at)) < FLAT_ROOM_TABLE.rows;
}

// No flat has a hundred rooms: more digits are some other number.
const uint16_t ROOM_COUNT_DIGITS_MAX = 2;

}  // namespace

uint16_t flat_layout_end(uint16_t at) {
    if (!is_digit_at(at) || (at > 0 && is_letter_at(at - 1))) return at;
    uint16_t end = digits_end(at);
    // The plus is required, so the loop below runs at least once and 2h alone is no layout.
    if (end - at > ROOM_COUNT_DIGITS_MAX || char_at(end) != 'h' || char_at(end + 1) != '+') return at;
    ++end;
    while (char_at(end) == '+') {
        const uint16_t room_end = letters_end(static_cast<uint16_t>(end + 1));
        // One unknown or empty room (2h+) rejects the whole layout, not just its tail.
        if (!is_room(static_cast<uint16_t>(end + 1), room_end)) return at;
        end = room_end;
    }
    return is_digit_at(end) ? at : end;
}

uint16_t say_flat_layout(uint16_t at, uint16_t end) {
    Digits number;
    const uint16_t count_end = read_digits(at, number);
    output_number(at, count_end, number, {false, NOMINATIVE, SINGULAR});
    output_words(is_one(number) ? "huone" : "huonetta");
    // Two past the count skips h and the first plus. In 3h+kk+s, kk ends before end and gets a
    // comma, while s ends at it and gets ja.
    for (uint16_t room = static_cast<uint16_t>(count_end + 2); room < end;) {
        const uint16_t room_end = letters_end(room);
        if (room_end < end) {
            output_mark(',');
            output_space();
        } else {
            output_words("ja");
        }
        const uint16_t row = row_written_as(FLAT_ROOM_TABLE, 0, at_text(room), static_cast<uint16_t>(room_end - room));
        output_words(table_field(FLAT_ROOM_TABLE, row, 1));
        room = static_cast<uint16_t>(room_end + 1);
    }
    return end;
}
