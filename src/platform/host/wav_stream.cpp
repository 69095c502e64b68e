/*
 * Turns 16-bit samples into little-endian WAV bytes and writes each batch straight to the
 * descriptor. The constructor sends the 44-byte header before any samples can follow, and both go
 * out through one checked write.
 */
#include "platform/host/wav_stream.h"

#include <cstring>

#include "platform/host/descriptor_write.h"
#include "platform/ym3812.h"

namespace {

const uint32_t UNKNOWN_LENGTH = 0xFFFFFFFF;
const uint16_t PCM = 1;
const uint16_t CHANNELS = 1;
const uint16_t BYTES_PER_SAMPLE = 2;

// Shifts pick the bytes lowest first, so the host's own byte order plays no part: 16 in four bytes
// becomes 10 00 00 00.
void put_le(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

WavStream::WavStream(int fd, const std::string& name) : fd_(fd), name_(name) {
    std::string header = "RIFF";
    put_le(header, UNKNOWN_LENGTH, 4);
    header += "WAVEfmt ";
    put_le(header, 16, 4);  // the format chunk's size
    put_le(header, PCM, 2);
    put_le(header, CHANNELS, 2);
    put_le(header, SAMPLE_RATE_HZ, 4);
    put_le(header, SAMPLE_RATE_HZ * BYTES_PER_SAMPLE, 4);  // bytes per second
    put_le(header, BYTES_PER_SAMPLE, 2);                   // bytes per frame
    put_le(header, 8 * BYTES_PER_SAMPLE, 2);               // bits per sample
    header += "data";
    put_le(header, UNKNOWN_LENGTH, 4);
    put(header);
}

void WavStream::samples(const int16_t* data, size_t count) {
    if (failed_) return;
    std::string bytes;
    bytes.reserve(count * BYTES_PER_SAMPLE);
    for (size_t i = 0; i < count; ++i) put_le(bytes, static_cast<uint16_t>(data[i]), BYTES_PER_SAMPLE);
    put(bytes);
}

void WavStream::put(const std::string& bytes) {
    if (const int error = write_fully(fd_, bytes.data(), bytes.size())) {
        // Set before the throw, so that later samples are dropped quietly instead of raising the
        // same error again.
        failed_ = true;
        throw SinkError(name_ + ": " + std::strerror(error));
    }
}
