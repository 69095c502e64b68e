// The seam of platform.h for fuzzing: an empty bus that takes every write,
// output read and dropped, no key ever waiting, waits that take no time, and
// BLASTER and the user's text as the target sets them. Only the sanitizers and the targets' own
// checks look at what the core does.
#ifndef FM_LUKIJA_FUZZ_PLATFORM_H
#define FM_LUKIJA_FUZZ_PLATFORM_H

#include <cstddef>

// What env_lookup gives for BLASTER; nullptr: not set.
extern const char* fuzz_blaster_value;

// What text_read hands over, at most fuzz_text_chunk bytes a call (0: as
// many as asked), so that sequences split between reads are fuzzed too.
extern const char* fuzz_text;
extern size_t fuzz_text_size;
extern size_t fuzz_text_chunk;

#endif
