#include "emulator/flac_header.h"

#include "emulator/flac_frame.h"
#include "emulator/text_title.h"
#include "seam/ym3812.h"

namespace {

const char SOFTWARE[] = "fm-lukija " FM_LUKIJA_VERSION;
const uint8_t STREAMINFO = 0;
const uint8_t VORBIS_COMMENT = 4;
const uint8_t LAST_BLOCK = 0x80;

void put_be(std::string& out, uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

void put_le(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

void put_block(std::string& out, uint8_t type, const std::string& body) {
    out += static_cast<char>(type);
    put_be(out, body.size(), 3);
    out += body;
}

// The block sizes, the frame sizes, then the rate (20 bits), the channels
// less one (3 bits), the bits per sample less one (5 bits) and the number
// of samples (36 bits, else unknown: 16 days of sound) in one 64-bit
// field; the MD5's 16 bytes, unset.
std::string stream_info(const FlacTotals& totals, uint32_t rate_hz) {
    const uint64_t samples = totals.samples >> 36 == 0 ? totals.samples : 0;
    std::string body;
    put_be(body, FLAC_BLOCK_SAMPLES, 2);
    put_be(body, FLAC_BLOCK_SAMPLES, 2);
    put_be(body, totals.min_frame_bytes, 3);
    put_be(body, totals.max_frame_bytes, 3);
    put_be(body, uint64_t{rate_hz} << 44 | uint64_t{0} << 41 | uint64_t{15} << 36 | samples, 8);
    body.append(16, '\0');
    return body;
}

// Little-endian lengths, as in Vorbis: the vendor, then each NAME=value.
std::string vorbis_comment(const std::string& title) {
    std::string body;
    put_le(body, sizeof SOFTWARE - 1, 4);
    body += SOFTWARE;
    const std::string comments[] = {"TITLE=" + utf8_of_latin1(title), std::string("SOFTWARE=") + SOFTWARE};
    put_le(body, sizeof comments / sizeof comments[0], 4);
    for (const std::string& comment : comments) {
        put_le(body, comment.size(), 4);
        body += comment;
    }
    return body;
}

}  // namespace

std::string flac_header(const std::string& title, const FlacTotals& totals, uint32_t rate_hz) {
    std::string header = "fLaC";
    put_block(header, STREAMINFO, stream_info(totals, rate_hz));
    put_block(header, LAST_BLOCK | VORBIS_COMMENT, vorbis_comment(title));
    return header;
}
