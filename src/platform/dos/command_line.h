// The command tail: FMLUKIJA FILE.TXT reads the file, FMLUKIJA - standard
// input, FMLUKIJA /? prints the usage; with nothing, the stored book.
#ifndef FM_LUKIJA_COMMAND_LINE_H
#define FM_LUKIJA_COMMAND_LINE_H

#include "seam/text_source.h"

// Reads the command tail from the PSP (offset 0x80: its length, then the
// text, ended by CR) and opens the text it names. The usage ends the program
// with errorlevel 0; more than one argument or an unknown option, with the
// usage line on standard error and errorlevel 2; a file that cannot be
// opened, with one line naming it there and errorlevel 2.
TextSource text_source_from_command_line();

#endif
