// Scripts that drive the chip through every part of its synthesis: every
// record of the bank, envelopes, vibrato and tremolo, key scaling,
// waveforms, feedback, clipping, rhythm mode, writes while a note sounds.
// Each runs on the host platform with the chip probed and reset (log_of).
#ifndef FM_LUKIJA_CHIP_SCENARIOS_H
#define FM_LUKIJA_CHIP_SCENARIOS_H

#include <cstddef>

struct Scenario {
    const char* name;
    void (*script)();
};

extern const Scenario CHIP_SCENARIOS[];
extern const size_t CHIP_SCENARIO_COUNT;

#endif
