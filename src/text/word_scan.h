// How words and addresses are written: the tests that both the classifier
// and the verbalisers of words read them by. Nothing here writes.
#ifndef FM_LUKIJA_WORD_SCAN_H
#define FM_LUKIJA_WORD_SCAN_H

#include <cstdint>

bool has_vowel(uint16_t at, uint16_t end);

// Whether a web or e-mail address begins at at: a run of text without
// spaces that holds "://", begins with "www.", holds an @ between two
// names with a full stop after it, or a full stop between two small letters
// (esimerkki.fi).
bool address_starts_at(uint16_t at);

// The same, for letters and digits at at whose first name ends at name_end.
bool address_with_first_name(uint16_t at, uint16_t name_end);

// Whether a path of files begins at at: ~/ (~/.config); at a word's start
// a / before a letter with another / in the run (/usr/share/doc), or a
// full stop before a small letter or a / (.symver, *.dbf, ./configure,
// ../lib), or any letter in quotes (”.LEAVE”), as a hidden file, a
// directive or a file's ending is written.
bool path_starts_at(uint16_t at);

// The end of the address that begins at at: the run without spaces or
// quotes (”a.out”-muodossa), less the marks behind it that close a
// sentence or a bracket.
uint16_t address_end(uint16_t at);

// What follows the first name of every address.
inline bool is_address_mark(char c) { return c == '.' || c == '@' || c == ':' || c == '/' || c == '_' || c == '-'; }

#endif
