// Finnish text normalisation: plain text in (text/folded_text.h), the words a
// Finnish reader says for it out. Numbers, ordinals, dates, times, symbols
// and units after numbers, abbreviations, acronyms, letters standing alone
// and web and e-mail addresses become words; ordinary words stay exactly as
// they are. Quotes are left out, brackets, bullets and free dashes become a
// pause, runs of spaces one space, and the space after a sentence's end LF.
#ifndef FM_LUKIJA_NORMALISER_H
#define FM_LUKIJA_NORMALISER_H

#include <cstdint>

// Where the normalised text goes, a piece at a time.
typedef void (*TextOut)(const char* text, uint16_t count);

// Normalises the length bytes at text. What comes out is UTF-8 of a-z, A-Z,
// ä ö Ä Ö, the space, LF and . , : ; - ? ! only. A text cut from a longer
// one reads as it does there when the cut is at a space with three small
// letters on each side.
void normalise(const char* text, uint16_t length, TextOut out);

#endif
