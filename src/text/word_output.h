// What the verbalisers of words share: letters by their names, and a case
// ending after a colon joined to the word's last sound (EU:n: ee uun).
#ifndef FM_LUKIJA_WORD_OUTPUT_H
#define FM_LUKIJA_WORD_OUTPUT_H

#include <cstdint>

// Each letter from at to end by its name, the names apart (SDP: äs dee
// pee). Returns the last name, or nullptr.
const char* spell(uint16_t at, uint16_t end);

// The case ending written after a colon at end (EU:n, GIMP:iin), if there
// is one, joined to the word just written, whose sound is the zero-ended
// spoken; the word as written from at to end where spoken is nullptr. An
// ending that begins with a consonant comes after joining where it is
// given (äl, "lä": ällän), else after the vowel that Finnish puts after a
// consonant (gimpin); one that begins with a vowel after joining's
// consonants (äl, "lä": ällää).
// Returns where the text goes on.
uint16_t output_colon_ending(const char* spoken, const char* joining, uint16_t at, uint16_t end);

#endif
