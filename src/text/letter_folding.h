// Letters outside the chip's alphabet (a-z, ä, ö) to the nearest Finnish
// sound, and typographic marks to the plain ones the text rules read.
#ifndef FM_LUKIJA_LETTER_FOLDING_H
#define FM_LUKIJA_LETTER_FOLDING_H

#include <cstdint>

// The UTF-8 letters for a letter of Latin-1 or Latin Extended-A (U+00C0 to
// U+017F), in its case: "e" for é, "O" for Å, "NJ" for Ñ, "Ä" for Ä itself.
// nullptr for any other code point, and for × and ÷, so that the caller
// can tell a foreign letter from anything else.
const char* folded_letter(uint32_t code_point);

// The plain text for a typographic mark: ' or " for the curly, low and
// angle quotes, - for the dashes and the minus sign, ... for the ellipsis,
// one space for the spaces of other widths (no-break, thin, figure, ...),
// the empty text for the invisible ones (soft hyphen, zero-width space).
// nullptr for any other code point.
const char* folded_mark(uint32_t code_point);

#endif
