// The reading loop: a text read aloud line by line, verse by verse or, for
// a user's text that is not laid out as the book is, sentence by sentence.
#ifndef FM_LUKIJA_READING_LOOP_H
#define FM_LUKIJA_READING_LOOP_H

#include <cstdint>

const uint16_t TEXT_BUFFER_SIZE = 1024;  // 1023 characters and the terminator

// Where the text comes from: the book stored in the program, or the user's
// text, which the platform hands over through text_read.
enum TextSource : uint8_t { STORED_BOOK, USER_TEXT };

// The source of the reading under way, set as the reading loop starts.
extern TextSource text_source;

// The read position in a stored text; moves only forward and never past
// the text's zero byte.
extern const char* text_cursor;

// The line last read, its line end included where it fit, and its length.
extern char line_text[TEXT_BUFFER_SIZE];
extern uint16_t line_text_length;

// The pending verse of a stored text: spoken when the next verse or heading
// begins, or when the reading ends.
extern char verse_text[TEXT_BUFFER_SIZE];

// What trimming removes from the end of a line.
extern const char TRIM_SET[];

// Copies the next line of the text being read into line_text, at most 1023
// bytes. Returns 1 when the read began at the end of the text.
int16_t read_line();

// Loads the phoneme bank, then reads the text aloud until it ends or a key
// is waiting; reads the waiting keys away before it returns.
void run_reading_loop(TextSource source);

// The same over any text in the stored text's format.
void run_reading_loop_on(const char* text);

#endif
