// The whole stored book through the real binary, against speak-trace program
// and the frozen echo.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "emulator/emulated_card.h"
#include "host/audio_measures.h"
#include "host/book_trace.h"
#include "host/run_program.h"
#include "host/scratch.h"
#include "host/vgm_file.h"
#include "seam/ym3812.h"

namespace {

const double RATE_HZ = SAMPLE_RATE_HZ;

// The offset of the first byte in which two texts differ, for a readable
// failure over a whole book.
size_t first_difference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

// Runs the binary over the whole book: it must end well and show the
// frozen reading's echo.
void expect_reading_as_frozen(const std::vector<std::string>& arguments) {
    const ProgramResult result = run_program(arguments, NO_AUDIO);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const std::string expected = book_echo();
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(result.out.size(), expected.size());
    EXPECT_EQ(first_difference(result.out, expected), expected.size());
}

TEST(WholeBook, RendersToWavAsTheTraceReadsIt) {
    const BookTrace trace = trace_book();
    Scratch scratch;
    const std::string wav = scratch.path("book.wav");
    expect_reading_as_frozen({"--wav", wav});

    const SoundFileContents file = read_sound_file(wav);
    ASSERT_TRUE(file.readable);
    EXPECT_NEAR(file.samples.size() / RATE_HZ, trace.end_ns / 1e9, 0.010);
    // Every letter sounds for at least 44 ms from its note-on; the silence
    // step leaves a floor of about 20 (RMS) where none does.
    const size_t window = static_cast<size_t>(RATE_HZ * 0.040);
    size_t notes = 0;
    for (const TracedWrite& write : trace.writes) {
        if (!is_note_on(write.reg, write.value)) continue;
        ++notes;
        const auto start = file.samples.begin() + static_cast<long>(EmulatedCard::sample_at(write.clock_ns));
        ASSERT_LE(start + static_cast<long>(window), file.samples.end());
        EXPECT_GT(rms({start, start + static_cast<long>(window)}), 100)
            << "note-on at " << write.clock_ns / 1e9 << " s";
    }
    EXPECT_GT(notes, 4000u);
}

// The log alone is written as fast as the chip's writes come: nothing is
// synthesised and nothing paces it.
TEST(WholeBook, VgmLogHoldsEveryTracedWrite) {
    const BookTrace trace = trace_book();
    Scratch scratch;
    const std::string path = scratch.path("book.vgm");
    expect_reading_as_frozen({"--vgm", path});

    const VgmFile vgm = read_vgm_file(path);
    ASSERT_TRUE(vgm.valid);
    EXPECT_EQ(vgm.title, "JOONA");
    EXPECT_NEAR(vgm.total_samples / 44100.0, trace.end_ns / 1e9, 0.010);
    ASSERT_EQ(vgm.writes.size(), trace.writes.size());
    for (size_t i = 0; i < trace.writes.size(); ++i) {
        ASSERT_EQ(vgm.writes[i].reg, trace.writes[i].reg) << "write " << i;
        ASSERT_EQ(vgm.writes[i].value, trace.writes[i].value) << "write " << i;
    }
}

}  // namespace
