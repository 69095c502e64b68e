/*
 * Has the core make each block, then passes it through the clear fade.
 */
#include "emulator/synthesizer.h"

#include <utility>

Synthesizer::Synthesizer(std::unique_ptr<SynthCore> core) : core_(std::move(core)) {}

void Synthesizer::render(int16_t* out, size_t count) {
    core_->generate(out, count);
    // Takes the block's first position, so position_ advances only afterwards.
    clear_fade_.apply(out, count, position_);
    position_ += count;
}
