#include "text/paragraph_window.h"

#include "text/byte_classes.h"
#include "text/normaliser.h"

namespace {

const uint16_t WINDOW_SIZE = 2 * PARAGRAPH_WINDOW_ADD_MAX;

char window[WINDOW_SIZE];
uint16_t window_length = 0;

// Whether three small letters end the word before the space at at and
// begin the one after it: the reading rules look across a space only
// where a word beside it is short or in capitals (ma klo 9, ti ja to, TULE
// TÄNNE) or where it follows a mark (3. luku).
bool between_small_words(uint16_t at) {
    if (at < 3 || at + 3 >= window_length) return false;
    for (uint16_t i = 1; i <= 3; ++i)
        if (!is_lower_ascii(window[at - i]) || !is_lower_ascii(window[at + i])) return false;
    return true;
}

// The length of the window's front part to normalise now, leaving at most
// half the window: up to a space between two words of small letters, else
// up to any space, else all of it (a run of more than a thousand bytes
// without a space).
uint16_t front_length() {
    const uint16_t lowest = window_length > WINDOW_SIZE / 2 ? window_length - WINDOW_SIZE / 2 : 1;
    uint16_t space = 0;
    for (uint16_t i = window_length - 1; i >= lowest && i > 0; --i) {
        if (window[i] != ' ') continue;
        if (between_small_words(i)) return static_cast<uint16_t>(i + 1);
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
