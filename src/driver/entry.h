// The program's entry: settings, probe, then the reading between two resets.
#ifndef FM_LUKIJA_ENTRY_H
#define FM_LUKIJA_ENTRY_H

#include "driver/reading_loop.h"

// Reads the stored book, or the user's text through text_read. Returns the
// exit code: 0 after reading, -1 when no chip answers.
int fm_lukija_entry(TextSource source);

#endif
