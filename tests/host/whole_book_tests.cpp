// The whole stored book through the real binary, against speak-trace program.
#include <string>

#include <gtest/gtest.h>

#include "host/audio_measures.h"
#include "host/book_trace.h"
#include "host/run_program.h"
#include "host/scratch.h"
#include "platform/host/cp437.h"
#include "platform/host/emulated_card.h"

namespace {

const double RATE_HZ = EmulatedCard::SAMPLE_RATE_HZ;

// The offset of the first byte in which two texts differ, for a readable
// failure over a whole book.
size_t first_difference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

// The console output, as the trace prints it, in UTF-8.
std::string traced_output(const BookTrace& trace) {
    return cp437_to_utf8(trace.display_bytes.data(), trace.display_bytes.size());
}

TEST(WholeBook, RendersToWavAsTheTraceReadsIt) {
    const BookTrace trace = trace_book();
    Scratch scratch;
    const std::string wav = scratch.path("book.wav");
    const ProgramResult result = run_program({"--wav", wav}, NO_AUDIO);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const std::string expected = traced_output(trace);
    EXPECT_EQ(result.out.size(), expected.size());
    EXPECT_EQ(first_difference(result.out, expected), expected.size());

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
        EXPECT_GT(rms({start, start + static_cast<long>(window)}), 100) << "note-on at " << write.clock_ns / 1e9 << " s";
    }
    EXPECT_GT(notes, 4000u);
}

}  // namespace
