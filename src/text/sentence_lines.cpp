#include "text/sentence_lines.h"

#include <cstddef>

#include "seam/platform.h"
#include "speech/letter_classes.h"
#include "speech/line_speaker.h"
#include "text/byte_classes.h"

void (*line_speaker)(const char* display_text) = speak_line;
bool reading_stopped = false;
uint16_t paragraph_sentences = 0;
uint16_t sentences_passed_over = 0;

namespace {

LineCut line_cut = LINE_PER_VERSE;
char line[SPOKEN_LINE_MAX + 1];
uint16_t line_length = 0;
uint8_t lead_byte = 0;  // the byte before, when it began a character beyond ASCII

bool is_letter(uint8_t c) {
    return is_ascii_letter(c) || c == DISPLAY_SMALL_A_UMLAUT || c == DISPLAY_SMALL_O_UMLAUT ||
           c == DISPLAY_CAPITAL_A_UMLAUT || c == DISPLAY_CAPITAL_O_UMLAUT;
}

bool is_clause_mark(uint8_t c) { return c == ',' || c == ';' || c == ':' || c == '-'; }

// The display byte of ä ö Ä Ö (C3 A4, C3 B6, C3 84, C3 96), or 0.
uint8_t display_letter(uint8_t second) {
    switch (second) {
    case 0xA4:
        return DISPLAY_SMALL_A_UMLAUT;
    case 0xB6:
        return DISPLAY_SMALL_O_UMLAUT;
    case 0x84:
        return DISPLAY_CAPITAL_A_UMLAUT;
    case 0x96:
        return DISPLAY_CAPITAL_O_UMLAUT;
    default:
        return 0;
    }
}

bool has_letter(const char* text, uint16_t length) {
    for (uint16_t i = 0; i < length; ++i)
        if (is_letter(static_cast<uint8_t>(text[i]))) return true;
    return false;
}

// Hands the first length bytes of the line on and keeps the rest. A
// sentence's last spaces are left out, so that it ends in a phrase end; a
// line cut inside a sentence keeps its space and runs on without one.
void hand_on(uint16_t length, bool sentence_end) {
    uint16_t spoken = length;
    if (sentence_end && line_cut == LINE_PER_SENTENCE)
        while (spoken > 0 && line[spoken - 1] == ' ') --spoken;
    const char kept = line[spoken];
    line[spoken] = 0;
    if (line_cut == LINE_PER_VERSE || has_letter(line, spoken)) {
        if (line_cut == LINE_PER_SENTENCE && key_waiting()) reading_stopped = true;
        const bool passed_over = line_cut == LINE_PER_SENTENCE && ++paragraph_sentences <= sentences_passed_over;
        if (!reading_stopped && !passed_over) line_speaker(line);
    }
    line[spoken] = kept;
    for (uint16_t i = length; i < line_length; ++i) line[i - length] = line[i];
    line_length = static_cast<uint16_t>(line_length - length);
}

// Where a full line is cut: after the space behind its last sentence end,
// else behind its last clause end, else its last space; the whole line when
// it holds no space, a word longer than the line.
uint16_t cut_length() {
    uint16_t word_end = 0;
    uint16_t clause_end = 0;
    for (uint16_t i = line_length; i-- > 1;) {
        if (line[i] != ' ') continue;
        const uint8_t before = static_cast<uint8_t>(line[i - 1]);
        if (is_sentence_mark(before)) return static_cast<uint16_t>(i + 1);
        if (clause_end == 0 && is_clause_mark(before)) clause_end = static_cast<uint16_t>(i + 1);
        if (word_end == 0) word_end = static_cast<uint16_t>(i + 1);
    }
    if (clause_end != 0) return clause_end;
    return word_end != 0 ? word_end : line_length;
}

void put_display(char c) {
    if (line_length == SPOKEN_LINE_MAX) hand_on(cut_length(), false);
    line[line_length++] = c;
}

// Of the characters beyond ASCII only ä ö Ä Ö pass.
void put_byte(uint8_t c) {
    if (c >= 0x80) {
        const uint8_t letter = lead_byte == 0xC3 && c < 0xC0 ? display_letter(c) : 0;
        lead_byte = c >= 0xC0 ? c : 0;
        if (letter != 0) put_display(static_cast<char>(letter));
        return;
    }
    lead_byte = 0;
    if (c == '\n') {
        if (line_cut == LINE_PER_SENTENCE) {
            hand_on(line_length, true);
            return;
        }
        c = ' ';
    }
    if (c == ' ' && line_cut == LINE_PER_SENTENCE && line_length == 0) return;
    if (is_in_class(static_cast<char>(c), SPOKEN_AS_IT_IS)) put_display(static_cast<char>(c));
}

}  // namespace

void sentence_lines_reset() {
    line_speaker = speak_line;
    reading_stopped = false;
    sentences_passed_over = 0;
    for (char& c : line) c = 0;
    sentence_lines_begin(LINE_PER_VERSE);
}

void sentence_lines_begin(LineCut cut) {
    line_cut = cut;
    paragraph_sentences = 0;
    line_length = 0;
    lead_byte = 0;
}

void sentence_lines_put(const char* text, uint16_t count) {
    const char* from = text;
    const char* const end = text + count;
    while (from < end && !reading_stopped) {
        // Inside a line, the bulk of it: runs of letters, spaces and marks go
        // to the line whole, ä ö Ä Ö between them, as far as it has room.
        // (In locals: a store to line could be a store to any global.)
        if (line_length > 0) {
            const uint16_t room = static_cast<uint16_t>(SPOKEN_LINE_MAX - line_length);
            const char* const stop = end - from > room ? from + room : end;
            const char* const begun = from;
            size_t to = line_length;
            while (from < stop) {
                if (is_in_class(*from, SPOKEN_AS_IT_IS)) {
                    line[to++] = *from++;
                } else if (static_cast<uint8_t>(*from) == 0xC3 && from + 1 < stop &&
                           display_letter(static_cast<uint8_t>(from[1])) != 0) {
                    line[to++] = static_cast<char>(display_letter(static_cast<uint8_t>(from[1])));
                    from += 2;
                } else {
                    break;
                }
            }
            line_length = static_cast<uint16_t>(to);
            if (from != begun) lead_byte = 0;
            if (from == end) break;
        }
        put_byte(static_cast<uint8_t>(*from++));
    }
}

void sentence_lines_end(bool line_end) {
    if (line_end && (line_length == 0 || !is_punctuation(static_cast<uint8_t>(line[line_length - 1]))))
        put_display('.');
    if (line_cut == LINE_PER_VERSE || line_length > 0) hand_on(line_length, true);
}
