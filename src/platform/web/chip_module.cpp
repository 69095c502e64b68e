// The chip's sound for the page, as a WebAssembly module of its own that
// the audio worklet runs live and the page runs to make a sound file: the
// synthesizer (with the YM3812's wave-select rule) over this program's own
// YM3812 core and the host's gain, so that the page's samples are the
// host's.
#include <emscripten.h>

#include <cstdint>

#include "emulator/sample_gain.h"
#include "emulator/synth_core.h"
#include "emulator/synthesizer.h"

namespace {

// The most samples one chip_render call makes.
const uint32_t LONGEST_RENDER = 8192;

Synthesizer synthesizer(make_ym3812_core());
SampleGain gain = SampleGain::of_reading(0);
int16_t rendered[LONGEST_RENDER];
int16_t last_heard = 0;  // the last sample rendered, before the gain

}  // namespace

extern "C" {

// A register write, taking effect at the next sample rendered.
EMSCRIPTEN_KEEPALIVE void chip_write(uint32_t reg, uint32_t value) {
    synthesizer.write(static_cast<uint8_t>(reg), static_cast<uint8_t>(value));
}

// The user's gain in decibels, as the host's --gain: relative to the
// default level.
EMSCRIPTEN_KEEPALIVE void chip_set_gain(double db) { gain = SampleGain::of_reading(db); }

EMSCRIPTEN_KEEPALIVE uint32_t chip_longest_render() { return LONGEST_RENDER; }

// A stop: the output from the next sample on faded from the last one
// heard, as the host fades a key's stop (clear_fade.h).
EMSCRIPTEN_KEEPALIVE void chip_fade_out() { synthesizer.fade_out(synthesizer.position(), last_heard); }

// The next count samples, signed 16-bit, at most chip_longest_render();
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const int16_t* chip_render(uint32_t count) {
    const uint32_t rendering = count < LONGEST_RENDER ? count : LONGEST_RENDER;
    synthesizer.render(rendered, rendering);
    if (rendering > 0) last_heard = rendered[rendering - 1];
    gain.apply(rendered, rendering);
    return rendered;
}
}
