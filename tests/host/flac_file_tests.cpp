// FLAC written by the program: every kind of signal decodes to the very
// samples, by libsndfile and by the flac tool, which checks every CRC.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "emulator/flac_frame.h"
#include "emulator/flac_header.h"
#include "host/audio_measures.h"
#include "host/flac_tool.h"
#include "host/scratch.h"
#include "platform/host/flac_encoders.h"
#include "platform/host/flac_file.h"

namespace {

struct Signal {
    const char* name;
    size_t count;
    std::function<int16_t(size_t)> sample;
};

int16_t noise(size_t i) { return static_cast<int16_t>((i * 2654435761u) >> 13); }

// Each way a frame is coded (constant, fixed predictors in partitions,
// verbatim), the extremes of 16 bits, lengths around a block and a span.
const Signal SIGNALS[] = {
    {"one sample", 1, [](size_t) { return int16_t{-5}; }},
    {"fewer samples than a predictor's order", 4, [](size_t i) { return static_cast<int16_t>(i * 1000); }},
    {"silence, a block and one sample", FLAC_BLOCK_SAMPLES + 1, [](size_t) { return int16_t{0}; }},
    {"the lowest value through spans", 2 * FlacEncoders::SPAN_SAMPLES + 5, [](size_t) { return int16_t{-32768}; }},
    {"full scale at the highest pitch", 5000, [](size_t i) { return static_cast<int16_t>(i % 2 ? -32768 : 32767); }},
    {"a tone", 3 * FlacEncoders::SPAN_SAMPLES + 257,
     [](size_t i) { return static_cast<int16_t>(20000 * std::sin(i * 0.0556)); }},
    {"noise", 3000, noise},
    {"clicks in silence", 20000, [](size_t i) { return static_cast<int16_t>(i % 997 == 0 ? 32767 : 0); }},
    // Its residuals want a Rice parameter of 15, the escape code of 4-bit
    // parameters: the coder must stop at 14.
    {"a full-scale burst at a quiet frame's end", 2 * FLAC_BLOCK_SAMPLES,
     [](size_t i) {
         return static_cast<int16_t>(i % FLAC_BLOCK_SAMPLES < 900 ? noise(i) % 4 : i % 2 ? 32767 : -32767);
     }},
    // A partition whose residuals want a parameter past 15, where the
    // predictor the rest of the frame wants doubles a full-scale burst:
    // the coder must still take 14, not none.
    {"a tone whose frame ends in a full-scale burst", 2 * FLAC_BLOCK_SAMPLES,
     [](size_t i) {
         return static_cast<int16_t>(i % FLAC_BLOCK_SAMPLES < 1100 ? 20000 * std::sin(i * 0.01)
                                     : i % 2                       ? 32767
                                                                   : -32767);
     }},
    {"a ramp that wraps", 200000, [](size_t i) { return static_cast<int16_t>(i * 7); }},
    {"a tone fading into noise", 50000,
     [](size_t i) { return static_cast<int16_t>((1 - i / 50000.0) * 16000 * std::sin(i * 0.01) + noise(i) / 4); }},
};

TEST(FlacFile, EveryKindOfSignalDecodesToItsSamples) {
    for (const Signal& signal : SIGNALS) {
        Scratch scratch;
        const std::string path = scratch.path("signal.flac");
        std::vector<int16_t> samples(signal.count);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = signal.sample(i);
        FlacFile file(path, [] { return "Signaali"; });
        file.begin();
        // In pieces, as the waits of the speech hand them over.
        for (size_t at = 0; at < samples.size(); at += 40000)
            file.samples(samples.data() + at, std::min<size_t>(40000, samples.size() - at));
        file.finish(0, Ending::finished);

        const SoundFileContents read = read_sound_file(path);
        EXPECT_TRUE(read.readable) << signal.name;
        EXPECT_TRUE(read.samples == samples) << signal.name;
        const FlacToolReading tool = read_with_flac_tool(path);
        EXPECT_TRUE(tool.tested) << signal.name;
        EXPECT_TRUE(tool.samples == samples) << signal.name;
        // STREAMINFO's frame sizes, read back, are the least and the most
        // that the flac tool finds the frames take.
        ASSERT_FALSE(tool.frame_bytes.empty()) << signal.name;
        EXPECT_EQ(tool.min_frame_bytes, *std::min_element(tool.frame_bytes.begin(), tool.frame_bytes.end()))
            << signal.name;
        EXPECT_EQ(tool.max_frame_bytes, *std::max_element(tool.frame_bytes.begin(), tool.frame_bytes.end()))
            << signal.name;
    }
}

// A frame's number in FLAC's extension of UTF-8, each length of it: the
// bytes after the header's first four, and a decoder that takes a stream
// cut from the middle, which begins at that frame, finds every CRC right.
TEST(FlacFrame, NumbersItselfInEachLengthOfItsCode) {
    struct Case {
        uint64_t number;
        std::vector<uint8_t> code;
    };
    const Case cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0xC2, 0x80}},
        {2047, {0xDF, 0xBF}},
        {2048, {0xE0, 0xA0, 0x80}},
        {65535, {0xEF, 0xBF, 0xBF}},
        {65536, {0xF0, 0x90, 0x80, 0x80}},
        {2097152, {0xF8, 0x88, 0x80, 0x80, 0x80}},
        {67108864, {0xFC, 0x84, 0x80, 0x80, 0x80, 0x80}},
        {2147483647, {0xFD, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF}},
    };
    std::vector<int16_t> samples(FLAC_BLOCK_SAMPLES);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(9000 * std::sin(i * 0.03));
    for (const Case& c : cases) {
        uint8_t frame[FLAC_FRAME_MAX_BYTES];
        const size_t bytes = flac_frame(samples.data(), samples.size(), c.number, frame);
        EXPECT_EQ(std::vector<uint8_t>(frame + 4, frame + 4 + c.code.size()), c.code) << c.number;

        Scratch scratch;
        const std::string path = scratch.path("cut.flac");
        std::string stream = flac_header("", {});
        stream.append(reinterpret_cast<const char*>(frame), bytes);
        write_file(path, stream);
        const FlacToolReading tool = read_with_flac_tool(path);
        EXPECT_TRUE(tool.tested) << c.number;
        EXPECT_TRUE(tool.samples == samples) << c.number;
    }
}

}  // namespace
