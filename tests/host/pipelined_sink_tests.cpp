// The sound file's thread: what reaches the file, in what order, and when a
// failure of the file is named.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/capture_sink.h"
#include "platform/host/pipelined_sink.h"

namespace {

// Pieces of the sizes that the waits of the speech hand over, from a few
// samples to more than a block.
std::vector<size_t> piece_sizes() {
    std::vector<size_t> sizes;
    for (size_t i = 0; i < 400; ++i) sizes.push_back((i * 7919) % 40000 + (i % 3 == 0 ? 1 : 0));
    return sizes;
}

TEST(PipelinedSink, EverySampleReachesTheSinkInOrderHoweverTheReadingEnds) {
    for (const Ending ending : {Ending::finished, Ending::interrupted}) {
        Capture capture;
        PipelinedSink sink(std::make_unique<CaptureSink>(capture));
        std::vector<int16_t> sent;
        for (size_t size : piece_sizes()) {
            std::vector<int16_t> piece(size);
            for (int16_t& sample : piece)
                sample = static_cast<int16_t>(sent.size() * 40503u + (&sample - piece.data()));
            sink.samples(piece.data(), piece.size());
            sent.insert(sent.end(), piece.begin(), piece.end());
        }
        sink.finish(0, ending);
        EXPECT_TRUE(capture.finished);
        EXPECT_TRUE(capture.samples == sent) << capture.samples.size() << " of " << sent.size();
    }
}

// The gain goes with the samples to the writer's thread: each piece has the
// gain it was handed on with, though the gain changes within a block.
TEST(PipelinedSink, EachPieceKeepsTheGainItCameWith) {
    const SampleGain gains[] = {SampleGain(6), SampleGain(6), SampleGain(), SampleGain(-9.5), SampleGain(6)};
    Capture capture;
    PipelinedSink sink(std::make_unique<CaptureSink>(capture));
    std::vector<int16_t> wanted;
    size_t piece_number = 0;
    for (size_t size : piece_sizes()) {
        std::vector<int16_t> piece(size);
        for (int16_t& sample : piece) sample = static_cast<int16_t>((wanted.size() + (&sample - piece.data())) * 7u);
        const SampleGain& gain = gains[piece_number++ % (sizeof gains / sizeof gains[0])];
        sink.samples_before_gain(piece.data(), piece.size(), gain);
        gain.apply(piece.data(), piece.size());
        wanted.insert(wanted.end(), piece.begin(), piece.end());
    }
    sink.finish(0, Ending::finished);
    EXPECT_TRUE(capture.samples == wanted) << capture.samples.size() << " of " << wanted.size();
}

// Held pieces are written from their own memory, each at its gain, in
// order among pieces copied, and each memory is let go once written.
TEST(PipelinedSink, HeldPiecesReachTheSinkInOrderAndAreLetGo) {
    const SampleGain gains[] = {SampleGain(6), SampleGain(6), SampleGain(-9.5)};
    Capture capture;
    std::vector<std::shared_ptr<std::vector<int16_t>>> memories;
    std::vector<int16_t> wanted;
    {
        PipelinedSink sink(std::make_unique<CaptureSink>(capture), PipelinedSink::WAV_QUEUED_BLOCKS);
        size_t piece_number = 0;
        for (size_t size : piece_sizes()) {
            // Three pieces after each other in one memory, then a new one.
            if (piece_number % 3 == 0) memories.push_back(std::make_shared<std::vector<int16_t>>());
            std::vector<int16_t>& memory = *memories.back();
            memory.reserve(3 * 40001);
            const size_t first = memory.size();
            for (size_t i = 0; i < size; ++i) memory.push_back(static_cast<int16_t>((wanted.size() + i) * 7u));
            std::vector<int16_t> piece(memory.begin() + first, memory.end());
            const SampleGain& gain = gains[piece_number % 2 == 0 ? 0 : piece_number / 2 % 3];
            if (piece_number % 7 == 6)
                sink.samples_before_gain(piece.data(), piece.size(), gain);
            else
                sink.samples_held(memory.data() + first, size, gain, memories.back());
            gain.apply(piece.data(), piece.size());
            wanted.insert(wanted.end(), piece.begin(), piece.end());
            ++piece_number;
        }
        sink.finish(0, Ending::finished);
    }
    EXPECT_TRUE(capture.samples == wanted) << capture.samples.size() << " of " << wanted.size();
    for (const auto& memory : memories) EXPECT_EQ(memory.use_count(), 1);
}

// A sink that fails at its nth block, as a full disk does.
class FailingSink : public HostSink {
public:
    FailingSink(int blocks, int& written) : blocks_(blocks), written_(written) {}
    bool takes_audio() const override { return true; }
    void samples(const int16_t*, size_t) override {
        if (written_ == blocks_) throw SinkError("out.wav: No space left on device");
        ++written_;
    }
    void finish(uint64_t, Ending) override {}

private:
    int blocks_;
    int& written_;
};

// The failure is named once: at a later block when there is one, else when
// the reading ends; nothing more is written after it.
TEST(PipelinedSink, AFailureOfTheSinkIsNamedOnce) {
    for (const size_t samples_sent : {size_t{100}, size_t{3000000}}) {
        int written = 0;
        PipelinedSink sink(std::make_unique<FailingSink>(0, written));
        const std::vector<int16_t> piece(1000);
        int named = 0;
        for (size_t sent = 0; sent < samples_sent; sent += piece.size()) {
            try {
                sink.samples(piece.data(), piece.size());
            } catch (const SinkError& error) {
                EXPECT_EQ(std::string(error.what()), "out.wav: No space left on device");
                ++named;
            }
        }
        try {
            sink.finish(0, Ending::finished);
        } catch (const SinkError&) {
            ++named;
        }
        EXPECT_EQ(named, 1) << samples_sent;
        EXPECT_EQ(written, 0);
    }
}

}  // namespace
