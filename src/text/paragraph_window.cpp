#include "text/paragraph_window.h"

#include "text/byte_classes.h"
#include "text/normaliser.h"

namespace {

const uint16_t WINDOW_SIZE = 2 * PARAGRAPH_WINDOW_ADD_MAX;

char window[WINDOW_SIZE];
uint16_t window_length = 0;

// The lead bytes of U+00C0-U+017F, the Latin letters beyond ASCII.
bool is_latin_lead(uint8_t c) { return c >= 0xC3 && c <= 0xC5; }

bool letter_ends_at(uint16_t at) {
    const uint8_t c = static_cast<uint8_t>(window[at]);
    if (is_ascii_letter(c)) return true;
    return c >= 0x80 && c < 0xC0 && at > 0 && is_latin_lead(static_cast<uint8_t>(window[at - 1]));
}

bool letter_begins_at(uint16_t at) {
    const uint8_t c = static_cast<uint8_t>(window[at]);
    return is_ascii_letter(c) || is_latin_lead(c);
}

// The length of the window's front part to normalise now, leaving at most
// half the window: up to a space between two words, else up to any space,
// else all of it (a run of more than a thousand bytes without a space).
uint16_t front_length() {
    const uint16_t lowest = window_length > WINDOW_SIZE / 2 ? window_length - WINDOW_SIZE / 2 : 1;
    uint16_t space = 0;
    for (uint16_t i = window_length - 1; i >= lowest && i > 0; --i) {
        if (window[i] != ' ') continue;
        if (i + 1 < window_length && letter_ends_at(i - 1) && letter_begins_at(i + 1))
            return static_cast<uint16_t>(i + 1);
        if (space == 0) space = static_cast<uint16_t>(i + 1);
    }
    return space != 0 ? space : window_length;
}

void normalise_front() {
    const uint16_t length = front_length();
    normalise(window, length, sentence_lines_put);
    for (uint16_t i = length; i < window_length; ++i) window[i - length] = window[i];
    window_length = static_cast<uint16_t>(window_length - length);
}

}  // namespace

void paragraph_window_reset() {
    for (char& c : window) c = 0;
    window_length = 0;
    sentence_lines_reset();
}

void paragraph_window_begin(LineCut cut) {
    sentence_lines_begin(cut);
    window_length = 0;
}

void paragraph_window_add(const char* text, uint16_t count) {
    if (reading_stopped) return;
    if (window_length + count > WINDOW_SIZE) normalise_front();
    for (uint16_t i = 0; i < count; ++i) window[window_length + i] = text[i];
    window_length = static_cast<uint16_t>(window_length + count);
}

void paragraph_window_end(bool line_end) {
    normalise(window, window_length, sentence_lines_put);
    window_length = 0;
    sentence_lines_end(line_end);
}
