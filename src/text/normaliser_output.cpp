/*
 * Joins words, marks and pauses into one evenly spaced text and hands it to the caller's callback
 * in blocks. Spaces, pauses and sentence ends are only flagged when they come; the word or mark
 * that follows decides what is written for them. The state is shared, so one text runs from
 * output_start to output_end before the next begins.
 */
#include "text/normaliser_output.h"

#include "seam/text_length.h"
#include "text/number_words.h"
#include "text/written_form.h"

namespace {

enum Written : uint8_t { NOTHING, WORD, MARK };

// What is written is gathered and handed on a block at a time: one call
// per word would cost more than the word.
const uint16_t BLOCK_SIZE = 256;

TextOut text_out = nullptr;
char block[BLOCK_SIZE];
uint16_t block_length = 0;
Written last_written = NOTHING;
bool space_pending = false;
bool sentence_ended = false;
bool pause_pending = false;
// The length of the word written last while nothing has followed it: it
// is then the block's end.
uint16_t last_word_length = 0;

void flush_block() {
    if (block_length > 0) text_out(block, block_length);
    block_length = 0;
}

void write(const char* text, uint16_t length) {
    // A piece is never split between blocks, so a short word lies whole at the block's end for
    // after_clock_word. One over 256 bytes goes straight out, after the flush that keeps the
    // order.
    if (block_length + length > BLOCK_SIZE) {
        flush_block();
        if (length > BLOCK_SIZE) return text_out(text, length);
    }
    char* const to = block + block_length;
    for (uint16_t i = 0; i < length; ++i) to[i] = text[i];
    block_length = static_cast<uint16_t>(block_length + length);
}

void write_byte(char c) {
    if (block_length == BLOCK_SIZE) flush_block();
    block[block_length++] = c;
}

void write_pending_space() {
    if (space_pending) write_byte(sentence_ended ? '\n' : ' ');
    space_pending = false;
    sentence_ended = false;
}

}  // namespace

void output_reset() {
    for (char& c : block) c = 0;
    output_start(nullptr);
}

void output_start(TextOut out) {
    text_out = out;
    block_length = 0;
    last_written = NOTHING;
    space_pending = false;
    sentence_ended = false;
    pause_pending = false;
    last_word_length = 0;
}

void output_word(const char* word, uint16_t length) {
    if (length == 0) return;
    // The comma leaves a pending space standing, unlike output_mark: "talo (uusi)" comes out as
    // "talo, uusi".
    if (pause_pending && last_written == WORD) {
        write_byte(',');
        last_written = MARK;
    }
    pause_pending = false;
    if (!space_pending && last_written == WORD) space_pending = true;
    write_pending_space();
    write(word, length);
    last_written = WORD;
    last_word_length = length;
}

void output_words(const char* words) { output_word(words, length_of(words)); }

void output_word_continued(const char* piece, uint16_t length) {
    if (last_written != WORD) return output_word(piece, length);
    write(piece, length);
    // The block's end now holds a joined piece, so after_clock_word must not match it.
    last_word_length = 0;
}

void output_mark(char mark) {
    pause_pending = false;
    // A space waiting before a mark is dropped.
    space_pending = false;
    sentence_ended = false;
    write_byte(mark);
    last_written = MARK;
    last_word_length = 0;
}

void output_space() {
    // Spaces before the first word or mark are dropped.
    if (last_written != NOTHING) space_pending = true;
}

void output_sentence_end() { sentence_ended = true; }

void output_pause() { pause_pending = true; }

// Kello at a sentence's start is written with its capital.
bool after_clock_word() {
    const uint16_t length = sizeof CLOCK_WORD - 1;
    if (last_word_length != length) return false;
    const char* word = block + block_length - length;
    return (word[0] | 0x20) == CLOCK_WORD[0] && is_written_as(word + 1, length - 1, CLOCK_WORD + 1);
}

// A pause still waiting is dropped, but a waiting space or LF is written.
void output_end() {
    write_pending_space();
    flush_block();
}
