/*
 * Checks the lengths wav_header writes for data sizes on both sides of the 32-bit limit and for an
 * unknown one. The header for no data gives the size the cases must share, and the limit is worked
 * out from it.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "emulator/wav_header.h"

namespace {

// Goes from the last byte down, so 1C 00 00 00 gives 28; the unsigned cast keeps a byte of 0x80 or
// more from sign-extending over the higher bits.
uint64_t le(const std::string& bytes, size_t at, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// RIFF up to its 32-bit lengths, the RF64 past them, its ds64 chunk in the
// place of the JUNK one; a stream's lengths unknown.
TEST(WavHeader, PastFourGibibytesTheLengthsMoveToTheDs64Chunk) {
    const size_t header_bytes = wav_header("OTSIKKO", 0).size();
    // The RIFF length leaves out the first 8 bytes, so this much data brings it to exactly
    // 0xFFFFFFFF; two bytes more overflow it, though the data length alone would still fit.
    const uint64_t riff_most = 0xFFFFFFFF - (header_bytes - 8);
    struct Case {
        uint64_t data_bytes;
        const char* id;
        uint64_t riff_field, data_field;  // the 32-bit lengths
        const char* chunk;
    };
    const Case cases[] = {
        {0, "RIFF", header_bytes - 8, 0, "JUNK"},
        {riff_most, "RIFF", 0xFFFFFFFF, riff_most, "JUNK"},
        {riff_most + 2, "RF64", 0xFFFFFFFF, 0xFFFFFFFF, "ds64"},
        {uint64_t{10000} * 3600 * 49716 * 2, "RF64", 0xFFFFFFFF, 0xFFFFFFFF, "ds64"},
        {WAV_UNKNOWN_LENGTH, "RIFF", 0xFFFFFFFF, 0xFFFFFFFF, "JUNK"},
    };
    for (const Case& c : cases) {
        const std::string header = wav_header("OTSIKKO", c.data_bytes);
        ASSERT_EQ(header.size(), header_bytes) << c.data_bytes;
        EXPECT_EQ(header.substr(0, 4), c.id) << c.data_bytes;
        EXPECT_EQ(le(header, 4, 4), c.riff_field) << c.data_bytes;
        EXPECT_EQ(header.substr(header_bytes - 8, 4), "data");
        EXPECT_EQ(le(header, header_bytes - 4, 4), c.data_field) << c.data_bytes;
        EXPECT_EQ(header.substr(12, 4), c.chunk) << c.data_bytes;
        // Room for ds64's three 64-bit lengths and its 32-bit table count, kept in the JUNK chunk
        // too.
        EXPECT_EQ(le(header, 16, 4), 28u);
        if (std::string(c.chunk) == "ds64") {
            EXPECT_EQ(le(header, 20, 8), header_bytes - 8 + c.data_bytes);
            EXPECT_EQ(le(header, 28, 8), c.data_bytes);
            EXPECT_EQ(le(header, 36, 8), c.data_bytes / 2);
        }
    }
}

}  // namespace
