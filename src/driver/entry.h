// The program's entry: settings, probe, then the reading between two resets.
#ifndef FM_LUKIJA_ENTRY_H
#define FM_LUKIJA_ENTRY_H

#include "seam/text_source.h"

struct EntryResult {
    int exit_code;  // 0 after reading, -1 when no chip answers
    // What the probe found when no chip answered, as the entry printed it on
    // standard output; else nullptr.
    const char* failure;
};

// Reads the stored book, or the user's text through text_read.
EntryResult fm_lukija_entry(TextSource source);

// The stored book, zero-terminated: for what a platform says of it (the
// title of its VGM log).
const char* stored_book();

#endif
