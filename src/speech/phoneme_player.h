// Speaks one phoneme string on FM channel 0: each letter with its own
// instrument, timed by its class and by the byte after it, and echoed on
// standard output as its step begins.
#ifndef FM_LUKIJA_PHONEME_PLAYER_H
#define FM_LUKIJA_PHONEME_PLAYER_H

#include <cstdint>

// The speaking rate, a percentage: a wait of u tempo units lasts
// u x tempo / 100 milliseconds.
const int16_t tempo = 110;

// Blocks for a number of tempo units.
void wait_units(int16_t units);

// Full attenuation on channel 0 (through record 'A'), then key-off. The
// level comes first: most records release at rate 0, so a key-off alone
// would leave them sounding.
void silence();

// Speaks the terminated string in text: a digit sets the pitch, a byte below
// 'A' is a short silence, any other byte is sounded with its record (a byte
// without one is taken as below 'A'). X and Z are rewritten in place into
// K S and T S; the rewrite shifts the string within the first room + 1 bytes
// of the buffer and is left out where the longer string would not fit them.
// Returns at the terminator, or before a step when a key is waiting (the
// key is not taken).
void speak_phonemes(char* text, int16_t room);

#endif
