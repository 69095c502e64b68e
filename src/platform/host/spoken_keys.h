// What a screen reader's echo of characters and keys says, as text for the
// Finnish reader: a letter or a digit alone (which the reader names), a
// mark by its Finnish name, a key by the name Finnish keyboards and their
// users give it. speech-dispatcher names keys as X does, in lower case,
// joined by '_' when held together ("control_alt_delete", "shift_a").
#ifndef FM_LUKIJA_SPOKEN_KEYS_H
#define FM_LUKIJA_SPOKEN_KEYS_H

#include <string>

std::string spoken_character(const std::string& character);
std::string spoken_key(const std::string& key);

// The text with every punctuation mark written as its name, for a reading
// that says them all.
std::string with_marks_named(const std::string& text);

#endif
