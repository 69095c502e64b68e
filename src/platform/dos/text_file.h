// The user's text in DOS: a file, or standard input, read through a DOS
// handle straight into the core's chunk buffer, so that a file of any size
// reads to its end with no heap.
#ifndef FM_LUKIJA_TEXT_FILE_H
#define FM_LUKIJA_TEXT_FILE_H

#include <cstdint>

// Opens the file named by the zero-terminated name for reading (INT 21h
// AH=3Dh, read-only). 0 when it opened; otherwise DOS's error code.
uint16_t open_text_file(const char* name);

// Reads standard input, handle 0 (FMLUKIJA - < X.TXT, TYPE X.TXT | FMLUKIJA -).
void read_standard_input();

// Ends the program, errorlevel 2, with a line naming the text, when the
// first bytes of the file just opened are no text (text/text_kind.h), a
// program or an image; else it is read from its start. A device's bytes
// are typed keys, and are not looked at.
void refuse_unless_text(const char* name);

// Whether a read failed midway: text_read then said so in one line and
// ended the text there.
bool text_read_failed();

// DOS's words for an error code of a file function: "file not found",
// "path not found", "access denied"...
const char* dos_error_words(uint16_t error);

#endif
