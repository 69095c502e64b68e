// The classifier: what a token at a place in the text is (its class, the
// case and number it takes, where it is written), for its verbaliser to
// say. Marks and spaces are no tokens.
#ifndef FM_LUKIJA_CLASSIFIER_H
#define FM_LUKIJA_CLASSIFIER_H

#include <cstdint>

#include "text/token.h"

// Whether a token begins at at; its record in token.
bool classify(uint16_t at, Token& token);

// Whether a number begins at at: a digit, or a sign or a currency symbol
// right before one (a sign only where no word or number is right before).
bool number_starts_at(uint16_t at);

// The number at at, where number_starts_at.
void classify_number(uint16_t at, Token& token);

// The word at at, a letter.
void classify_word(uint16_t at, Token& token);

#endif
