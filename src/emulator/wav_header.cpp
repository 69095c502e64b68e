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

void put_le(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// An INFO text: zero-terminated, its chunk padded to an even length.
void put_info(std::string& out, const char* id, const std::string& text) {
    out += id;
    put_le(out, text.size() + 1, 4);
    out += text;
    out += '\0';
    if (text.size() % 2 == 0) out += '\0';
}

}  // namespace

std::string wav_header(const std::string& title, uint64_t data_bytes) {
    std::string info = "INFO";
    put_info(info, "INAM", utf8_of_latin1(title));
    put_info(info, "ISFT", SOFTWARE);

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
    put_le(header, SAMPLE_RATE_HZ, 4);
    put_le(header, SAMPLE_RATE_HZ * BYTES_PER_SAMPLE, 4);  // bytes per second
    put_le(header, BYTES_PER_SAMPLE, 2);                   // bytes per frame
    put_le(header, 8 * BYTES_PER_SAMPLE, 2);               // bits per sample
    header += "LIST";
    put_le(header, info.size(), 4);
    header += info;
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
