// The reading loop: a text read aloud line by line, verse by verse or, for
// a user's text that is not laid out as the book is, sentence by sentence.
#ifndef FM_LUKIJA_READING_LOOP_H
#define FM_LUKIJA_READING_LOOP_H

#include <cstdint>

#include "seam/text_source.h"

const uint16_t TEXT_BUFFER_SIZE = 1024;  // 1023 characters and the terminator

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

// Where the reading starts, set before the entry runs: chapter start_chapter
// at its heading (or its first verse, where it has no heading), or its verse
// start_verse, without the title; in prose, paragraph start_chapter (its
// paragraphs end at empty lines, the first line's included) at its first
// sentence or at sentence start_verse, a paragraph with fewer going on at
// the next. 0: the whole text, title and all.
extern uint16_t start_chapter;
extern uint16_t start_verse;

// What the reading loop found of the start point: START_NOT_IN_TEXT when
// the text ended before it, having been read through in silence (a text
// laid out as the book), START_NOT_IN_PROSE the same in prose; nothing of
// the text is spoken then.
enum StartFound : uint8_t { START_FOUND, START_NOT_IN_TEXT, START_NOT_IN_PROSE };
extern StartFound start_found;

// Where the reading is, as a start point names it: the chapter and the
// verse being spoken (verse 0: its heading; 0:0 the title), or in prose the
// paragraph and its sentence, from 1:1. A reading stopped by a key is there
// to go on from.
struct ReadingPlace {
    uint16_t chapter;
    uint16_t verse;
    bool prose;
};
ReadingPlace reading_place();

// Copies the next line of the text being read into line_text, at most 1023
// bytes. Returns 1 when the read began at the end of the text.
int16_t read_line();

// Loads the phoneme bank, then reads the text aloud until it ends or a key
// is waiting; reads the waiting keys away before it returns.
void run_reading_loop(TextSource source);

// The same over any text in the stored text's format.
void run_reading_loop_on(const char* text);

// 1 when a text in the stored text's format holds the start point. Reads
// its lines through line_text and text_cursor, speaking nothing.
int16_t text_has_start(const char* text);

#endif
