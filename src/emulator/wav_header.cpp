#include "emulator/wav_header.h"

#include "emulator/text_title.h"
#include "seam/ym3812.h"

namespace {

const uint16_t PCM = 1;
const uint16_t CHANNELS = 1;
const uint16_t BYTES_PER_SAMPLE = 2;
const char SOFTWARE[] = "fm-lukija " FM_LUKIJA_VERSION;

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
    header += "WAVEfmt ";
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
    const uint64_t riff_bytes = header.size() + 4 - 8 + data_bytes;
    const bool known = riff_bytes < WAV_UNKNOWN_LENGTH;
    put_le(header, known ? data_bytes : WAV_UNKNOWN_LENGTH, 4);
    const uint64_t riff_length = known ? riff_bytes : WAV_UNKNOWN_LENGTH;
    for (int i = 0; i < 4; ++i) header[4 + i] = static_cast<char>(riff_length >> (8 * i) & 0xFF);
    return header;
}
