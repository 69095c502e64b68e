// The start of a FLAC stream of the chip's output, 16-bit mono at the
// chip's rate, in frames of FLAC_BLOCK_SAMPLES (flac_frame.h): its marker,
// STREAMINFO and a Vorbis comment with the title and the program's name and
// version. What is not known before the end (the number of samples, the
// frame sizes) is 0, which decoders take as unknown, reading the frames to
// the end of the file; the header with them written over the first, of the
// same length, completes the stream. The MD5 of the samples is left unset:
// each frame carries a CRC of its own, and the MD5, which no thread can
// take a part of, would cost as much as the synthesis.
#ifndef FM_LUKIJA_FLAC_HEADER_H
#define FM_LUKIJA_FLAC_HEADER_H

#include <cstdint>
#include <string>

#include "seam/ym3812.h"

struct FlacTotals {
    uint64_t samples = 0;
    uint32_t min_frame_bytes = 0;
    uint32_t max_frame_bytes = 0;
};

// The title in Latin-1, as text_title gives it, is written in UTF-8.
std::string flac_header(const std::string& title, const FlacTotals& totals, uint32_t rate_hz = SAMPLE_RATE_HZ);

#endif
