// A user's text read through the whole text layer on the recording platform,
// with what the reading loop hands to the line speaker collected instead of
// spoken.
#ifndef FM_LUKIJA_USER_TEXT_H
#define FM_LUKIJA_USER_TEXT_H

#include <cstddef>
#include <string>
#include <vector>

// The lines handed to the line speaker, from display encoding back to UTF-8
// (its letters ä ö Ä Ö; every other byte as it is), for the bytes of text
// given to text_read at most chunk bytes at a time (0: as many as asked).
std::vector<std::string> spoken_lines_of(const std::string& text, size_t chunk = 0);

// The same lines, each ended by a line feed.
std::string spoken_text_of(const std::string& text, size_t chunk = 0);

#endif
