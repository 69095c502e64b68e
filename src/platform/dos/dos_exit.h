// Ending the program through DOS.
#ifndef FM_LUKIJA_DOS_EXIT_H
#define FM_LUKIJA_DOS_EXIT_H

// Ends the program with INT 21h AH=4Ch. DOS keeps only the low byte of the
// code, so the entry's -1 becomes errorlevel 255.
[[noreturn]] void dos_exit(int code);

#endif
