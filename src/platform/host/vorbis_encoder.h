// Vorbis through libvorbisenc, mono, in variable bitrate: the three headers
// of a stream, and the audio packets of one span of the sound as a stream of
// its own would hold them. Every encoder made with the same rate and quality
// has the same setup header, so that packets of several may follow each
// other in one stream (vorbis_file.h).
#ifndef FM_LUKIJA_VORBIS_ENCODER_H
#define FM_LUKIJA_VORBIS_ENCODER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct VorbisPacket {
    size_t at;  // its first byte in EncodedSpan::bytes
    size_t bytes;
    int64_t granule;      // the samples decoded up to its end, from the span's first
    uint32_t block_size;  // of its window, in samples
};

struct EncodedSpan {
    std::vector<unsigned char> bytes;
    std::vector<VorbisPacket> packets;
};

// The identification, comment and setup headers, in that order; the comment
// header holds the vendor's name and title and software as TITLE and
// SOFTWARE, in UTF-8.
std::vector<std::string> vorbis_headers(uint32_t rate_hz, const std::string& title, const std::string& software);

// The packets of count samples of full scale 1, from their beginning to their
// end: the last packet's granule is count.
EncodedSpan encode_vorbis_span(const float* samples, size_t count, uint32_t rate_hz);

#endif
