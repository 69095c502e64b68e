// The chip's sound for the page, as a WebAssembly module of its own that
// the audio worklet runs live and the page runs to make a sound file: the
// synthesizer (with the YM3812's wave-select rule) over this program's own
// YM3812 core, so that the page's samples are the host's.
#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "platform/host/synth_core.h"
#include "platform/host/synthesizer.h"

namespace {

Synthesizer synthesizer(make_ym3812_core());
std::vector<int16_t> rendered;

}  // namespace

extern "C" {

// A register write, taking effect at the next sample rendered.
EMSCRIPTEN_KEEPALIVE void chip_write(uint32_t reg, uint32_t value) {
    synthesizer.write(static_cast<uint8_t>(reg), static_cast<uint8_t>(value));
}

// The next count samples, signed 16-bit; valid until the next call.
EMSCRIPTEN_KEEPALIVE const int16_t* chip_render(uint32_t count) {
    rendered.clear();
    synthesizer.render_to(synthesizer.position() + count, rendered);
    return rendered.data();
}
}
