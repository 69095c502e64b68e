// Where an Ogg Vorbis stream may go on from the packets of one span's
// encoder into the next one's (vorbis_file.h): the first two packets in a
// row, from the cut on (where b has had its lead), that both encoders made
// with the same end and size. One window alike is not enough: the window
// after the seam overlaps the one before it, and only when both are the
// same in the two streams is the overlap that of one encoder's stream.
#ifndef FM_LUKIJA_VORBIS_SEAM_H
#define FM_LUKIJA_VORBIS_SEAM_H

#include <cstddef>
#include <cstdint>

#include "platform/host/vorbis_encoder.h"

struct VorbisSeam {
    size_t a_last;  // a's last packet in the stream
    size_t b_next;  // b's first packet after it
};

// a's packets count their granules from a_from, b's from b_from, and the
// search in a starts at its packet a_start; false where the two never meet.
bool find_seam(const EncodedSpan& a, uint64_t a_from, size_t a_start, const EncodedSpan& b, uint64_t b_from,
               uint64_t cut, VorbisSeam* seam);

#endif
