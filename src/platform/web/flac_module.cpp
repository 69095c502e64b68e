// The page's FLAC frames, the program's own (flac_frame.h), as a
// WebAssembly module of its own that each of the page's FLAC workers runs
// over a span of whole blocks at a time.
#include <emscripten.h>

#include <cstdint>

#include "emulator/flac_frame.h"

namespace {

// The most blocks one span holds: 64, 1.5 s of sound.
const uint32_t SPAN_BLOCKS = 64;

int16_t samples[SPAN_BLOCKS * FLAC_BLOCK_SAMPLES];
uint8_t frames[SPAN_BLOCKS * FLAC_FRAME_MAX_BYTES];
uint32_t min_frame_bytes = 0;
uint32_t max_frame_bytes = 0;

}  // namespace

extern "C" {

// Where the page puts a span's samples, and how many it takes at most.
EMSCRIPTEN_KEEPALIVE int16_t* flac_samples() { return samples; }

EMSCRIPTEN_KEEPALIVE uint32_t flac_span_samples() { return SPAN_BLOCKS * FLAC_BLOCK_SAMPLES; }

EMSCRIPTEN_KEEPALIVE uint32_t flac_block_samples() { return FLAC_BLOCK_SAMPLES; }

// The frames of the span's count samples, the first numbered first_frame
// (a double: JavaScript's numbers hold every frame number exactly); their
// length in bytes at flac_frames(), and the smallest and largest frame.
EMSCRIPTEN_KEEPALIVE uint32_t flac_encode(uint32_t count, double first_frame) {
    if (count > SPAN_BLOCKS * FLAC_BLOCK_SAMPLES) count = SPAN_BLOCKS * FLAC_BLOCK_SAMPLES;
    auto number = static_cast<uint64_t>(first_frame);
    size_t length = 0;
    min_frame_bytes = UINT32_MAX;
    max_frame_bytes = 0;
    for (uint32_t at = 0; at < count; at += FLAC_BLOCK_SAMPLES) {
        const uint32_t block = count - at < FLAC_BLOCK_SAMPLES ? count - at : FLAC_BLOCK_SAMPLES;
        const auto bytes = static_cast<uint32_t>(flac_frame(samples + at, block, number++, frames + length));
        length += bytes;
        if (bytes < min_frame_bytes) min_frame_bytes = bytes;
        if (bytes > max_frame_bytes) max_frame_bytes = bytes;
    }
    return static_cast<uint32_t>(length);
}

EMSCRIPTEN_KEEPALIVE const uint8_t* flac_frames() { return frames; }

EMSCRIPTEN_KEEPALIVE uint32_t flac_min_frame_bytes() { return min_frame_bytes; }

EMSCRIPTEN_KEEPALIVE uint32_t flac_max_frame_bytes() { return max_frame_bytes; }
}
