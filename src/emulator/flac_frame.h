// One frame of a FLAC stream of the chip's output, 16-bit mono at the
// chip's rate: a constant subframe for a stretch of one value (the pauses),
// else the fixed predictor of order 0-4 whose residuals are smallest, Rice
// coded in up to 64 partitions, or the samples verbatim where that is no
// smaller. Frames are independent of each other, so that they can be made
// on several threads and written in order.
#ifndef FM_LUKIJA_FLAC_FRAME_H
#define FM_LUKIJA_FLAC_FRAME_H

#include <cstddef>
#include <cstdint>

#include "seam/ym3812.h"

// The stream's block size: every frame holds as many samples but the last.
// 23 ms at the chip's rate: blocks this short follow the voice's changes
// and find more of its pauses whole, which makes the book's stream 4 %
// smaller than in blocks of 4096, and 1.4 % smaller than libFLAC's fastest
// level, which codes the same predictors in fewer partitions.
const size_t FLAC_BLOCK_SAMPLES = 1152;

// The most a frame takes: its header of at most 16 bytes, a verbatim
// subframe, the CRC at its end.
const size_t FLAC_FRAME_MAX_BYTES = 16 + 1 + 2 * FLAC_BLOCK_SAMPLES + 2;

// Frame number `number` of count samples (1 to FLAC_BLOCK_SAMPLES) into
// out, which takes FLAC_FRAME_MAX_BYTES; its length in bytes.
size_t flac_frame(const int16_t* samples, size_t count, uint64_t number, uint8_t* out,
                  uint32_t rate_hz = SAMPLE_RATE_HZ);

#endif
