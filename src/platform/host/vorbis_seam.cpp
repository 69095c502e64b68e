/*
 * Walks both spans' packet lists forward in step, on a's granule scale, until two neighbouring
 * packets agree; write_first_span then leaves a after i and continues b from j.
 */
#include "platform/host/vorbis_seam.h"

bool find_seam(const EncodedSpan& a, uint64_t a_from, size_t a_start, const EncodedSpan& b, uint64_t b_from,
               uint64_t cut, VorbisSeam* seam) {
    // Added to b's granules to count them from a_from: with a_from 0 and b_from 487424, b's
    // granule 4096 becomes 491520.
    const int64_t b_offset = static_cast<int64_t>(b_from - a_from);
    size_t i = a_start;
    for (size_t j = 1; j < b.packets.size(); ++j) {
        const VorbisPacket& b_first = b.packets[j - 1];
        if (static_cast<int64_t>(b_from) + b_first.granule < static_cast<int64_t>(cut)) continue;
        const int64_t at = b_first.granule + b_offset;
        while (i + 1 < a.packets.size() && a.packets[i].granule < at) ++i;
        // A seam needs a packet after i; with none left, later b packets cannot match either, and
        // the caller encodes both spans as one.
        if (i + 1 >= a.packets.size()) return false;
        const VorbisPacket& a_first = a.packets[i];
        const VorbisPacket& a_next = a.packets[i + 1];
        const VorbisPacket& b_next = b.packets[j];
        if (a_first.granule == at && a_first.block_size == b_first.block_size &&
            a_next.granule == b_next.granule + b_offset && a_next.block_size == b_next.block_size) {
            *seam = {i, j};
            return true;
        }
    }
    return false;
}
