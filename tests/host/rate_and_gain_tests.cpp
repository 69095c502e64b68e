// The speaking rate and the gain through the real binary, measured on the
// sound of the whole book.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/audio_measures.h"
#include "host/book_trace.h"
#include "host/run_in_terminal.h"
#include "host/run_program.h"
#include "host/scratch.h"
#include "host/vgm_file.h"
#include "support/program_trace.h"

namespace {

// The book rendered with these options into a WAV file.
SoundFileContents rendered(const std::vector<std::string>& options, const std::string& wav) {
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), {"-q", "--wav", wav});
    const ProgramResult result = run_program(arguments, NO_AUDIO);
    EXPECT_EQ(result.status, 0) << result.err;
    return read_sound_file(wav);
}

TEST(Rate, AtOneHundredTheReadingIsTodays) {
    Scratch scratch;
    for (const char* name : {"default", "rate"}) {
        const std::vector<std::string> rate =
            std::string(name) == "rate" ? std::vector<std::string>{"-r", "100"} : std::vector<std::string>{};
        std::vector<std::string> arguments = rate;
        arguments.insert(arguments.end(), {"--wav", scratch.path(std::string(name) + ".wav"), "--vgm",
                                           scratch.path(std::string(name) + ".vgm")});
        const ProgramResult result = run_program(arguments, NO_AUDIO);
        EXPECT_EQ(result.out, book_echo()) << name;
        EXPECT_EQ(result.status, 0) << name;
    }
    EXPECT_EQ(contents(scratch.path("rate.wav")), contents(scratch.path("default.wav")));
    EXPECT_EQ(contents(scratch.path("rate.vgm")), contents(scratch.path("default.vgm")));
}

// Every wait the speech asks for, the pauses among them, is scaled; the
// register writes' bus time is not. So a reading at rate r is shorter than
// today's by the sum of the waits times (1 - 100 / r), to within the one
// sample that the ends of two files round to.
TEST(Rate, ScalesEveryWaitOfTheReading) {
    const ProgramTrace trace = trace_program();
    ASSERT_GT(trace.end_ms, 400000u);  // the sum of the book's waits
    Scratch scratch;
    const auto vgm_length = [&](const std::string& rate) {
        const std::string path = scratch.path("rate-" + rate + ".vgm");
        const ProgramResult result = run_program({"-r", rate, "--vgm", path}, NO_AUDIO);
        EXPECT_EQ(result.out, book_echo()) << rate;  // the same reading, faster or slower
        EXPECT_EQ(result.status, 0) << rate;
        return double(read_vgm_file(path).total_samples);
    };
    const double today = vgm_length("100");
    for (int rate : {50, 200, 300, 400}) {
        const double shorter_s = trace.end_ms / 1000.0 * (1 - 100.0 / rate);
        EXPECT_NEAR(vgm_length(std::to_string(rate)), today - shorter_s * 44100, 1.0) << rate;
    }
    const double twice_as_fast = rendered({"-r", "200"}, scratch.path("rate-200.wav")).samples.size();
    EXPECT_NEAR(twice_as_fast,
                rendered({}, scratch.path("rate-100.wav")).samples.size() - trace.end_ms / 2000.0 * 49716, 1.0);
}

// The gain in decibels as a factor on the default level's samples, within
// the rounding of both (a default sample is itself rounded, so its scaled
// value is off by up to half the factor): 3 dB is 1.41 times, -6 dB halves
// the samples; 20 dB, ten times, takes the book's peak of about -4 dBFS
// past full scale, where samples are held at the 16-bit limits. At 0 dB the
// file is the default's, byte for byte.
TEST(GainOption, ScalesTheSoundFilesSamples) {
    Scratch scratch;
    const std::string today_wav = scratch.path("today.wav");
    const SoundFileContents today = rendered({}, today_wav);
    ASSERT_TRUE(today.readable);
    struct Case {
        const char* db;
        double factor;
    };
    for (const Case& c : {Case{"3", 1.4125}, Case{"-6", 0.5}, Case{"+20", 10}}) {
        const SoundFileContents louder = rendered({"--gain", c.db}, scratch.path("gain.wav"));
        ASSERT_EQ(louder.samples.size(), today.samples.size()) << c.db;
        size_t held = 0;
        for (size_t i = 0; i < today.samples.size(); ++i) {
            const double wanted = today.samples[i] * c.factor;
            const double limited = std::min(32767.0, std::max(-32768.0, wanted));
            ASSERT_NEAR(louder.samples[i], limited, std::abs(wanted) * 0.003 + c.factor / 2 + 1)
                << c.db << " dB, sample " << i;
            if (louder.samples[i] == 32767 || louder.samples[i] == -32768) ++held;
        }
        EXPECT_EQ(held > 0, c.factor == 10) << c.db;
    }
    rendered({"--gain", "0"}, scratch.path("zero.wav"));
    EXPECT_EQ(contents(scratch.path("zero.wav")), contents(today_wav));
}

// The speakers get the same gain: SDL's disk driver writes what the device
// plays, here for the first two seconds, up to the first chapter's heading.
// Where the program falls behind the device, as on a busy machine, SDL plays
// zeros; the gain keeps a zero a zero and any other sample another, so the
// two readings line up once their zeros are left out.
TEST(GainOption, ScalesTheLiveSound) {
    Scratch scratch;
    const auto played = [&](const std::string& db) {
        const std::string path = scratch.path("played-" + db + ".raw");
        TerminalAction action;
        action.cue = "LUKU";
        action.keys = "x";
        const TerminalRun run = run_in_terminal({{"--gain", db}, disk_audio(path)}, action);
        EXPECT_TRUE(run.acted) << db;
        EXPECT_EQ(run.status, 0) << db;
        const std::string bytes = contents(path);
        std::vector<int16_t> samples(bytes.size() / 2);
        std::copy(bytes.begin(), bytes.begin() + static_cast<long>(2 * samples.size()),
                  reinterpret_cast<char*>(samples.data()));
        samples.erase(std::remove(samples.begin(), samples.end(), 0), samples.end());
        return samples;
    };
    const std::vector<int16_t> today = played("0");
    const std::vector<int16_t> louder = played("20");
    const size_t common = std::min(today.size(), louder.size());
    ASSERT_GT(common, 49716u / 2);
    size_t held = 0;
    for (size_t i = 0; i < common; ++i) {
        const double wanted = today[i] * 10.0;
        ASSERT_NEAR(louder[i], std::min(32767.0, std::max(-32768.0, wanted)), std::abs(wanted) * 0.003 + 6)
            << "sample " << i;
        if (louder[i] == 32767 || louder[i] == -32768) ++held;
    }
    EXPECT_GT(held, 0u);
}

}  // namespace
