#include "emulator/wav_header.h"

#include "emulator/text_title.h"
#include "seam/ym3812.h"

namespace {

const uint16_t PCM = 1;
const uint16_t CHANNELS = 1;
const uint16_t BYTES_PER_SAMPLE = 2;
const char SOFTWARE[] = "fm-lukija " FM_LUKIJA_VERSION;
// A 32-bit length at its most: in an RF64, where the ds64 chunk holds the
// lengths, and in a stream, where they are unknown.
const uint64_t RIFF_MOST_BYTES = 0xFFFFFFFF;
// The ds64 chunk's RIFF, data and sample lengths and its table's length.
const uint32_t DS64_BYTES = 28;
const uint32_t ID3_HEADER_BYTES = 10;

void put_le(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// ID3v2.4 sizes: 7 bits a byte, most significant first.
void put_syncsafe(std::string& out, uint32_t value) {
    for (int shift = 21; shift >= 0; shift -= 7) out += static_cast<char>(value >> shift & 0x7F);
}

// An ID3v2.4 text frame in UTF-8.
void put_id3_text(std::string& out, const char* id, const std::string& utf8) {
    out += id;
    put_syncsafe(out, static_cast<uint32_t>(utf8.size() + 1));
    out.append(2, '\0');  // no flags
    out += '\x03';        // UTF-8
    out += utf8;
}

// The id3 chunk: an ID3v2.4 tag of the title and the program. The tag's
// own padding makes the chunk's length even: libsndfile 1.2.0 reads an
// RF64 wrong past a chunk of odd length and its pad byte.
std::string id3_chunk(const std::string& title_utf8) {
    std::string frames;
    put_id3_text(frames, "TIT2", title_utf8);
    put_id3_text(frames, "TSSE", SOFTWARE);
    if (frames.size() % 2 != 0) frames += '\0';
    std::string chunk = "id3 ";
    put_le(chunk, ID3_HEADER_BYTES + frames.size(), 4);
    chunk += "ID3\x04";
    chunk.append(2, '\0');  // revision 0, no flags
    put_syncsafe(chunk, static_cast<uint32_t>(frames.size()));
    chunk += frames;
    return chunk;
}

}  // namespace

std::string wav_header(const std::string& title, uint64_t data_bytes, uint32_t rate_hz) {
    std::string header = "RIFF";
    put_le(header, 0, 4);  // the RIFF length, set below
    header += "WAVE";
    header += "JUNK";  // or ds64, set below
    put_le(header, DS64_BYTES, 4);
    header.append(DS64_BYTES, '\0');
    header += "fmt ";
    put_le(header, 16, 4);  // the format chunk's size
    put_le(header, PCM, 2);
    put_le(header, CHANNELS, 2);
    put_le(header, rate_hz, 4);
    put_le(header, rate_hz * BYTES_PER_SAMPLE, 4);  // bytes per second
    put_le(header, BYTES_PER_SAMPLE, 2);            // bytes per frame
    put_le(header, 8 * BYTES_PER_SAMPLE, 2);        // bits per sample
    // The tags in an id3 chunk alone, with no LIST INFO: INFO's texts have no
    // encoding of their own, and the readers disagree on it (mediainfo 23.04
    // and exiftool 12.57 take Latin-1, ffmpeg 5.1 UTF-8), while ffmpeg
    // passes the id3 chunk over whenever INFO holds anything at all.
    header += id3_chunk(utf8_of_latin1(title));
    header += "data";
    const bool streamed = data_bytes == WAV_UNKNOWN_LENGTH;
    const uint64_t riff_bytes = header.size() + 4 - 8 + (streamed ? 0 : data_bytes);
    const bool rf64 = !streamed && riff_bytes > RIFF_MOST_BYTES;
    put_le(header, streamed || rf64 ? RIFF_MOST_BYTES : data_bytes, 4);
    std::string start;
    put_le(start, streamed || rf64 ? RIFF_MOST_BYTES : riff_bytes, 4);
    header.replace(4, 4, start);
    if (rf64) {
        std::string ds64 = "ds64";
        put_le(ds64, DS64_BYTES, 4);
        put_le(ds64, riff_bytes, 8);
        put_le(ds64, data_bytes, 8);
        put_le(ds64, data_bytes / BYTES_PER_SAMPLE, 8);  // the samples, in a mono file its frames
        put_le(ds64, 0, 4);                              // no table of other chunks' lengths
        header.replace(0, 4, "RF64");
        header.replace(12, ds64.size(), ds64);
    }
    return header;
}
