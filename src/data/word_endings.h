// Finnish word endings and the class, case and number of a word that ends
// so: src/data/word_endings.tsv (made from Voikko's analyses of Debian's
// Finnish texts by tools/word_endings.py), packed at build time by
// tools/pack_word_endings.py into a trie of the endings read from the
// word's end. A node: its label byte (0 where the node only leads on), its
// number of children, and for each child, by its letter byte, that byte and
// how far the child lies past the node, low byte first; the root at 0. A node
// whose one way on is a chain of letters to a leaf (a whole word's letters
// beyond what it shares with other endings) is its label, 0x80 + the
// chain's length, the chain's letters and the leaf's label. A letter's
// byte is its ASCII code, ä 0xE4 and ö 0xF6, and ^ the word's start. A
// label: the WordClass in bits 7-5, the GrammaticalCase in bits 4-1, the
// GrammaticalNumber in bit 0.
#ifndef FM_LUKIJA_WORD_ENDINGS_H
#define FM_LUKIJA_WORD_ENDINGS_H

#include <cstdint>

#include "seam/large_table.h"

// Read through large_table_byte only.
LARGE_TABLE extern const uint8_t WordEndings[];

#endif
