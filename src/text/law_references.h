// References to Finnish law by a code's abbreviation: its chapter and
// section (RL 21:1: rikoslain kahdennenkymmenennenensimmäisen luvun
// ensimmäinen pykälä; RL 21:1:n: ... ensimmäisen pykälän), or a section
// after it (PL 21 §: perustuslain kahdeskymmenesensimmäinen pykälä), never
// a time of day or letters.
#ifndef FM_LUKIJA_LAW_REFERENCES_H
#define FM_LUKIJA_LAW_REFERENCES_H

#include <cstdint>

// Whether a reference begins at at, a law's abbreviation whose letters end
// at end.
bool law_reference_at(uint16_t at, uint16_t end);

// Reads the reference at at, whose letters end at end; returns where the
// text goes on.
uint16_t read_law_reference(uint16_t at, uint16_t end);

#endif
