// The level a reading is made at, as a loudness meter (libebur128, EBU
// R128) measures it.
#include <cmath>
#include <string>

#include <ebur128.h>
#include <gtest/gtest.h>

#include "host/audio_measures.h"
#include "host/run_program.h"
#include "host/scratch.h"

namespace {

struct Loudness {
    double integrated_lufs = 0;
    double true_peak_dbtp = 0;
};

Loudness measured(const SoundFileContents& sound) {
    ebur128_state* meter =
        ebur128_init(1, static_cast<unsigned long>(sound.rate_hz), EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    EXPECT_NE(meter, nullptr);
    Loudness loudness;
    if (meter == nullptr) return loudness;
    double peak = 0;
    if (ebur128_add_frames_short(meter, sound.samples.data(), sound.samples.size()) != EBUR128_SUCCESS ||
        ebur128_loudness_global(meter, &loudness.integrated_lufs) != EBUR128_SUCCESS ||
        ebur128_true_peak(meter, 0, &peak) != EBUR128_SUCCESS)
        ADD_FAILURE() << "libebur128 failed";
    ebur128_destroy(&meter);
    loudness.true_peak_dbtp = 20 * std::log10(peak);
    return loudness;
}

// The book at the default level is as loud as streaming and podcast players
// expect speech to be, its true peak well short of full scale; --gain moves
// it by its decibels.
TEST(Loudness, TheBookMeasuresMinusSixteenLufs) {
    struct Case {
        const char* gain_db;
        double lufs;
    };
    Scratch scratch;
    for (const Case& c : {Case{"0", -16}, Case{"-6", -22}}) {
        const std::string wav = scratch.path("book.wav");
        ASSERT_EQ(run_program({"-q", "--gain", c.gain_db, "--wav", wav}, NO_AUDIO).status, 0);
        const Loudness loudness = measured(read_sound_file(wav));
        EXPECT_NEAR(loudness.integrated_lufs, c.lufs, 0.5) << c.gain_db;
        EXPECT_LE(loudness.true_peak_dbtp, -1) << c.gain_db;
    }
}

}  // namespace
