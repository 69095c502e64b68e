// The core's whole state in one call: what a test, speak-trace or a fuzz run
// needs to start as a program that has just been loaded, without a process
// of its own.
#ifndef FM_LUKIJA_CORE_STATE_H
#define FM_LUKIJA_CORE_STATE_H

// Puts every mutable global of the core back as it is when the program
// starts. A new global of the core gets its line in it.
void reset_core_state();

#endif
