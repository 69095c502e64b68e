#include "platform/host/vorbis_encoder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <vorbis/vorbisenc.h>

namespace {

// About 31 kbit/s for this voice at 16000 Hz: a file of a text no larger
// than espeak-ng's piped into oggenc at its default (sound_format.cpp).
const float QUALITY = 0.2f;

// Samples handed to the encoder at a time; it keeps what a block needs.
const size_t CHUNK_SAMPLES = 4096;

// An encoder's state from set-up to clear. libvorbisenc refuses only a rate
// or quality it has no setup for, never one of this program's: that is a
// fault of the program, not of the machine.
class Encoder {
public:
    explicit Encoder(uint32_t rate_hz) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 1, static_cast<long>(rate_hz), QUALITY) != 0) std::abort();
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
    }
    ~Encoder() {
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    vorbis_info info_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
};

std::string packet_bytes(const ogg_packet& packet) {
    return std::string(reinterpret_cast<const char*>(packet.packet), static_cast<size_t>(packet.bytes));
}

// Every block the samples so far complete, analysed and kept as packets.
void take_packets(Encoder& encoder, EncodedSpan& span) {
    while (vorbis_analysis_blockout(&encoder.dsp_, &encoder.block_) == 1) {
        vorbis_analysis(&encoder.block_, nullptr);
        vorbis_bitrate_addblock(&encoder.block_);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&encoder.dsp_, &packet) == 1) {
            const size_t bytes = static_cast<size_t>(packet.bytes);
            span.packets.push_back({span.bytes.size(), bytes, packet.granulepos,
                                    static_cast<uint32_t>(vorbis_packet_blocksize(&encoder.info_, &packet))});
            span.bytes.insert(span.bytes.end(), packet.packet, packet.packet + bytes);
        }
    }
}

}  // namespace

std::vector<std::string> vorbis_headers(uint32_t rate_hz, const std::string& title, const std::string& software) {
    Encoder encoder(rate_hz);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
    vorbis_comment_add_tag(&comment, "SOFTWARE", software.c_str());
    ogg_packet identification, comments, setup;
    vorbis_analysis_headerout(&encoder.dsp_, &comment, &identification, &comments, &setup);
    std::vector<std::string> headers = {packet_bytes(identification), packet_bytes(comments), packet_bytes(setup)};
    vorbis_comment_clear(&comment);
    return headers;
}

EncodedSpan encode_vorbis_span(const float* samples, size_t count, uint32_t rate_hz) {
    Encoder encoder(rate_hz);
    EncodedSpan span;
    for (size_t at = 0; at < count; at += CHUNK_SAMPLES) {
        const size_t taken = std::min(CHUNK_SAMPLES, count - at);
        float** buffer = vorbis_analysis_buffer(&encoder.dsp_, static_cast<int>(taken));
        std::memcpy(buffer[0], samples + at, taken * sizeof(float));
        vorbis_analysis_wrote(&encoder.dsp_, static_cast<int>(taken));
        take_packets(encoder, span);
    }
    vorbis_analysis_wrote(&encoder.dsp_, 0);
    take_packets(encoder, span);
    return span;
}
