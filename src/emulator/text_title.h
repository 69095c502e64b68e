// The title of a user's text, as its VGM log and its sound files' tags name
// it: the first line that holds more than its line end, as the reading loop
// takes the title, from the text's first bytes, decoded as the text is
// (UTF-16 after its byte order mark, UTF-8, else single bytes); without the
// byte order mark, the blanks at its end, terminal escape sequences and
// control characters (a tab is a space), in Latin-1, characters beyond
// Latin-1 left out. The host's and the page's logs both use it, for the
// stored book and a user's text alike.
#ifndef FM_LUKIJA_TEXT_TITLE_H
#define FM_LUKIJA_TEXT_TITLE_H

#include <cstddef>
#include <string>

// Keeps in head the text's first bytes, as many as the title may need (a
// title line is at most a line of the reading loop's), from the count bytes
// just read.
void keep_title_head(std::string& head, const char* bytes, size_t count);

std::string text_title(const std::string& head);

// The title of a whole text in memory, zero-terminated (the stored book).
std::string text_title(const char* text);

// A title in UTF-8, as the sound files' tags hold it.
std::string utf8_of_latin1(const std::string& latin1);

#endif
