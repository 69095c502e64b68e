// The seam of platform.h for fuzzing: an empty bus that takes every write,
// output read and dropped, no key ever waiting, waits that take no time, and
// BLASTER as the target sets it. Only the sanitizers and the targets' own
// checks look at what the core does.
#ifndef FM_LUKIJA_FUZZ_PLATFORM_H
#define FM_LUKIJA_FUZZ_PLATFORM_H

// What env_lookup gives for BLASTER; nullptr: not set.
extern const char* fuzz_blaster_value;

#endif
