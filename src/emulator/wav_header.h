// The header of a WAV of the chip's output, 16-bit mono at the chip's rate,
// as the host's files and the page's downloads both have it: a JUNK chunk
// kept for the lengths of an RF64, the format chunk, an id3 chunk with the
// title and the program's name and version (ID3v2.4 TIT2 and TSSE, in
// UTF-8), and the data chunk's own header.
// The tags come before the samples, so that a reader of a stream, or of a
// file cut short, meets them.
//
// Data past the 32-bit lengths of RIFF (4 GiB, 12 hours) makes the file an
// RF64 (EBU Tech 3306), as libsndfile and ffmpeg write one: the JUNK chunk
// becomes the ds64 chunk of 64-bit lengths, of the same size, so that a
// header written over the first one fits it.
#ifndef FM_LUKIJA_WAV_HEADER_H
#define FM_LUKIJA_WAV_HEADER_H

#include <cstdint>
#include <string>

#include "seam/ym3812.h"

// The data of a stream's WAV, whose end is not known as it starts: its
// lengths 0xFFFFFFFF, which readers take as "to the end of the data".
const uint64_t WAV_UNKNOWN_LENGTH = UINT64_MAX;

// The title in Latin-1, as text_title gives it.
std::string wav_header(const std::string& title, uint64_t data_bytes, uint32_t rate_hz = SAMPLE_RATE_HZ);

#endif
