// The end of a reading as a listener hears it: while the chip is cleared
// the card is silent, in every sound file through its decoder, after a
// signal has ended a render, and live after a key has stopped the voice.
#include <algorithm>
#include <csignal>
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

// A signal a fraction of a second into a render of the book, wherever the
// voice stands: each file ends with the fade and silence after it, in which
// Opus's high-pass filter takes up to 0.3 s to let go of the voice's offset.
TEST(ReadingEnd, ASignalEndsEveryFormatInSilence) {
    Scratch scratch;
    for (const ExpectedFormat& c : EXPECTED_FORMATS) {
        const std::string path = scratch.path(c.name);
        TerminalAction action;
        action.cue = "NIINIVEEN";
        action.signal = SIGTERM;
        const TerminalRun run = run_in_terminal({{"-o", path}, NO_AUDIO}, action);
        ASSERT_TRUE(run.acted) << c.name;
        EXPECT_EQ(run.status, 128 + SIGTERM) << c.name;
        const SoundFileContents file = read_sound_file(path);
        ASSERT_TRUE(file.readable) << c.name;
        expect_quiet_end(file.samples, c.rate_hz, 0.1, c.name);
    }
}

// A key in a long vowel: the speech silences the voice, then the chip is
// cleared; the device plays the voice faded out, never a step larger than
// the voice's own, and nothing after it.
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
    const size_t fade = 2000;  // samples, more than the fade's at the device's rate
    ASSERT_GT(silenced, fade);
    ASSERT_LT(silenced, samples.size());
    EXPECT_EQ(samples.back(), 0);
    const auto largest_step = [&](size_t from, size_t to) {
        int largest = 0;
        for (size_t i = from + 1; i < to; ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        return largest;
    };
    EXPECT_LE(largest_step(silenced - fade, samples.size()), largest_step(0, silenced - fade));
    expect_quiet_end(samples, 1, static_cast<double>(samples.size() - silenced - 1), "live");
}

}  // namespace
