// Words in capitals made of initials: which of them Finnish reads as a
// word (NATO: "nato") rather than letter by letter (EU: "ee uu").
#ifndef FM_LUKIJA_ACRONYMS_H
#define FM_LUKIJA_ACRONYMS_H

#include <cstdint>

// The longest run of capitals read letter by letter although it has a
// vowel: five capitals and more are a word shouted or set in a heading
// (JOONA, SITRA, UNICEF) far more often than initials.
const uint16_t SPELLED_CAPITALS_MAX = 4;

// Whether the length bytes at word, in capitals (A-Z), are an acronym that
// is read as a word.
bool is_word_acronym(const char* word, uint16_t length);

#endif
