// Where the reading's text comes from: the book stored in the program, or
// the user's text, which the platform hands over through text_read. Each
// platform's start-up chooses it.
#ifndef FM_LUKIJA_TEXT_SOURCE_H
#define FM_LUKIJA_TEXT_SOURCE_H

#include <cstdint>

enum TextSource : uint8_t { STORED_BOOK, USER_TEXT };

#endif
