// Words as Finnish reads them: abbreviations by their table or by their
// neighbours, initials, letters standing alone and acronyms by their
// letters' names (EU:n: ee uun) unless they are said as words (NATO:n:
// naton), web and e-mail addresses by their parts; every other word exactly
// as written.
#ifndef FM_LUKIJA_WORD_READER_H
#define FM_LUKIJA_WORD_READER_H

#include <cstdint>

// Whether a web or e-mail address begins at at: a run of text without
// spaces that holds "://", begins with "www.", holds an @ between two
// names with a full stop after it, or a full stop between two small letters
// (esimerkki.fi).
bool address_starts_at(uint16_t at);

// Reads the address at at, part by part (piste, kauttaviiva, ät, ...),
// parts without a vowel by their letters; returns its end, before any
// punctuation that ends the sentence around it.
uint16_t read_address(uint16_t at);

// Reads the word at at (a letter) with the full stop or the case ending
// after a colon that belongs to it, or the address that begins with it;
// returns where the text goes on.
uint16_t read_word(uint16_t at);

#endif
