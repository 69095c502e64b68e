// The texts the line speaker would be handed, printed instead of spoken:
// one line each on standard output, in UTF-8. fm-lukija --words and
// speak-trace words put print_word_line in the line speaker's place.
#ifndef FM_LUKIJA_WORD_LINES_H
#define FM_LUKIJA_WORD_LINES_H

// One display text (code page 437) as a line. The lines go out in blocks,
// so that printing keeps up with a text of any size.
void print_word_line(const char* display_text);

// Writes out what is held; false when standard output failed (errno says
// why).
bool flush_word_lines();

#endif
