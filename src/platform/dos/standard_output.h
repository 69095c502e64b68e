// The program's own lines beside the seam's standard output: its errors go
// to standard error, handle 2, where a redirection of the echo does not hide
// them.
#ifndef FM_LUKIJA_STANDARD_OUTPUT_H
#define FM_LUKIJA_STANDARD_OUTPUT_H

// A zero-terminated text on standard error, code page 437.
void stderr_print(const char* text);

#endif
