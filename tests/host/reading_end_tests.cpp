// The end of a reading as a listener hears it: while the chip is cleared
// the card is silent, in every sound file through its decoder and live
// after a key has stopped the voice.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/audio_measures.h"
#include "host/expected_formats.h"
#include "host/run_in_terminal.h"
#include "host/run_program.h"
#include "host/scratch.h"

namespace {

// -60 dBFS.
const int QUIET = 32;

// The last duration_s of the samples at rate_hz hold nothing louder than
// -60 dBFS and no step larger than that.
void expect_quiet_end(const std::vector<int16_t>& samples, int rate_hz, double duration_s, const std::string& what) {
    const size_t tail = static_cast<size_t>(duration_s * rate_hz);
    ASSERT_GT(samples.size(), tail) << what;
    int loudest = 0;
    int largest_step = 0;
    for (size_t i = samples.size() - tail; i < samples.size(); ++i) {
        loudest = std::max(loudest, std::abs(samples[i]));
        largest_step = std::max(largest_step, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_LE(loudest, QUIET) << what;
    EXPECT_LE(largest_step, QUIET) << what;
}

// The clear of the chip's registers takes the reading's last 9 ms.
TEST(ReadingEnd, EveryFormatEndsInSilence) {
    Scratch scratch;
    for (const ExpectedFormat& c : EXPECTED_FORMATS) {
        const std::string path = scratch.path(c.name);
        ASSERT_EQ(run_program({"-q", "--text", "Aamu on kaunis.", "-o", path}, NO_AUDIO).status, 0) << c.name;
        const SoundFileContents file = read_sound_file(path);
        ASSERT_TRUE(file.readable) << c.name;
        expect_quiet_end(file.samples, c.rate_hz, 0.009, c.name);
    }
}

// A key in a long vowel: the speech silences the voice, then the chip is
// cleared, and what the device plays after the silence stays quiet.
TEST(ReadingEnd, AKeyLeavesTheSpeakersSilent) {
    Scratch scratch;
    const std::string played = scratch.path("played.raw");
    TerminalAction key;
    key.cue = "AA";
    key.keys = "x";
    const TerminalRun run =
        run_in_terminal({{"--text", "Aaaaaaaaaaaaaaaaaaaaaamu on kaunis."}, disk_audio(played)}, key);
    ASSERT_TRUE(run.acted) << run.screen;
    EXPECT_EQ(run.status, 0);
    const std::string bytes = contents(played);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    size_t silenced = samples.size();
    while (silenced > 0 && std::abs(samples[silenced - 1]) <= QUIET) --silenced;
    ASSERT_GT(silenced, 0u);
    ASSERT_LT(silenced, samples.size());
    EXPECT_EQ(samples.back(), 0);
    expect_quiet_end(samples, 1, static_cast<double>(samples.size() - silenced - 1), "live");
}

}  // namespace
