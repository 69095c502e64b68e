// The prose splitter and the line speaker's door: normalised UTF-8 text in,
// lines of at most 1023 characters out, each converted to the display
// encoding and handed to the line speaker. Only letters (a-z, A-Z, ä ö Ä Ö),
// the space and . , : ; - ? ! pass the door; everything else is dropped
// there, so nothing of a user's text reaches the console but spoken letters
// and separators.
#ifndef FM_LUKIJA_SENTENCE_LINES_H
#define FM_LUKIJA_SENTENCE_LINES_H

#include <cstdint>

// The longest line the line speaker takes whole.
const uint16_t SPOKEN_LINE_MAX = 1023;

// A verse is one line, however many sentences it holds; prose is one line
// per sentence, and a sentence without letters is not spoken.
enum LineCut : uint8_t { LINE_PER_VERSE, LINE_PER_SENTENCE };

// Whom the lines go to: speak_line, unless a tool takes them itself.
extern void (*line_speaker)(const char* display_text);

// Set when a key was waiting before a sentence was handed on: the reading
// ends, and nothing more is spoken. The reading loop clears it as it starts.
extern bool reading_stopped;

// The sentences of a paragraph of prose handed on so far, the one being
// spoken last, counted from 1 at each sentence_lines_begin; and how many of
// its first are passed over in silence, for a start point inside it.
extern uint16_t paragraph_sentences;
extern uint16_t sentences_passed_over;

// As the program starts: no line, speak_line to hear them, not stopped.
void sentence_lines_reset();

// Starts a verse or a paragraph.
void sentence_lines_begin(LineCut cut);

// Normalised text; LF ends a sentence. A line that grows past 1023
// characters is cut at its last sentence end, clause end or word end (the
// space stays at the end of the first part) and only where it has no space
// at all where it is full.
void sentence_lines_put(const char* text, uint16_t count);

// The rest as the last line. A verse is handed on even when empty; with
// line_end, it ends in a phrase end as a line read with its line end does.
void sentence_lines_end(bool line_end);

#endif
