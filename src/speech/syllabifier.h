// Cuts an upper-cased Finnish text into syllables, one per call, by a few
// look-ahead rules over the letter classes; no dictionary.
#ifndef FM_LUKIJA_SYLLABIFIER_H
#define FM_LUKIJA_SYLLABIFIER_H

#include <cstdint>

const uint16_t SYLLABLE_MAX = 32;

// The syllable last returned by next_syllable, overwritten by every call.
extern char syllable_buffer[SYLLABLE_MAX + 1];

// Skips to the next syllable of the terminated text at the cursor, copies it
// into syllable_buffer and leaves the cursor on the character behind it,
// which tells a word end, a phrase end or a boundary inside a word. Returns
// syllable_buffer; the empty syllable once the cursor is on the terminator.
// A syllable ends early when the buffer is full; the next call goes on from
// there.
const char* next_syllable(const char*& cursor);

#endif
