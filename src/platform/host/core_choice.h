// The synthesis cores the host offers (--core): this program's own YM3812
// core; and two from libadplug, the Nuked OPL3 core (cycle-accurate, run in
// its OPL2-compatible mode) and MAME's YM3812 core.
#ifndef FM_LUKIJA_CORE_CHOICE_H
#define FM_LUKIJA_CORE_CHOICE_H

#include <memory>

#include "emulator/synth_core.h"

enum class CoreKind { ym3812, nuked, mame };

std::unique_ptr<SynthCore> make_nuked_core();
std::unique_ptr<SynthCore> make_mame_core();
std::unique_ptr<SynthCore> make_core(CoreKind core);

#endif
