// The user's text, read through the seam a chunk at a time and decoded into
// UTF-8 lines. No more than one chunk is ever held, whatever the text's size.
#ifndef FM_LUKIJA_LINE_INPUT_H
#define FM_LUKIJA_LINE_INPUT_H

#include <cstdint>

// The bytes asked of text_read at a time.
const uint16_t TEXT_CHUNK_SIZE = 512;

// Starts the text from its first byte, nothing of a text before kept.
void line_input_start();

// Copies the next line of the text, as plain text (text/folded_text.h), into line (capacity bytes),
// its LF included, and terminates it. A longer line is cut between two
// characters where capacity - 1 bytes are full, and its rest comes as the
// next line: a line without its LF goes on in the next one, unless the text
// ends there. Returns the line's length: 0, with line empty, when nothing of
// the text is left (characters left out of the plain text, as the last ones,
// are nothing).
uint16_t read_text_line(char* line, uint16_t capacity);

// Whether reading the next line would wait for bytes that have not come
// (text_would_wait): nothing of it is held yet, and the text goes on.
bool next_line_would_wait();

// Whether the last line read was cut where its buffer was full: its rest
// comes as the next line.
extern bool text_line_cut;

#endif
