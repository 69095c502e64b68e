// Standard input, output and error, as the program may find them: a parent
// can start it with one closed (`>&-`), and the first file it opened would
// then take that number, the echo or the errors written into the sound.
#ifndef FM_LUKIJA_STANDARD_DESCRIPTORS_H
#define FM_LUKIJA_STANDARD_DESCRIPTORS_H

// Opens /dev/null on each of descriptors 0-2 that is closed, before any
// other file is opened, as coreutils and daemons do.
void open_standard_descriptors();

// Whether descriptor fd (0-2) was closed when the program started.
bool closed_at_start(int fd);

#endif
