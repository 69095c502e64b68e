// The core's reset against a program that has just started: one scenario,
// run first of all in this process and again after a whole reading, a failed
// probe and the reset, must see the same both times. A program of its own,
// so that nothing runs before the first time.
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "driver/core_state.h"
#include "driver/entry.h"
#include "driver/reading_loop.h"
#include "opl/opl_chip.h"
#include "platform/recording/recording_platform.h"
#include "speech/line_speaker.h"
#include "speech/syllabifier.h"
#include "text/sentence_lines.h"

namespace {

template <size_t SIZE>
std::string whole(const char (&buffer)[SIZE]) {
    return std::string(buffer, SIZE);
}

// What the scenario sees of every global of the core, each before anything
// writes it: the texts kept between calls, whole, and the read position; a
// line spoken before any probe or bank (the port, the chip's flag and the
// slots show in its port accesses and writes); then the program with no
// chip and no BLASTER, whose message names the port it was given; then a
// user's text, which the text layer hands to the line speaker.
std::string scenario() {
    std::string seen = whole(status_text) + whole(line_text) + whole(verse_text) + whole(speech_text) +
                       whole(syllable_buffer) + (text_cursor == nullptr ? "no read position\n" : "a read position\n");
    speak_line("Sen kala ui.");
    seen += port_signature() + "\n" + timeline_of(recording.events);
    recording.events.clear();
    int code = fm_lukija_entry(STORED_BOOK).exit_code;
    seen += timeline_of(recording.events) + "exit " + std::to_string(code) + "\n";
    recording.events.clear();
    script_chip(true);
    recording.probe_waits = 0;
    recording.text = "Kala ui. Talo.";
    code = fm_lukija_entry(USER_TEXT).exit_code;
    return seen + timeline_of(recording.events) + "exit " + std::to_string(code) + "\n";
}

void hear_nothing(const char*) {}

std::string seen_at_start;

TEST(CoreState, ResetLeavesTheCoreAsAStartedProgramHasIt) {
    reset_recording();
    recording.record_port_reads = false;
    recording.environment["BLASTER"] = "A220";
    script_chip(true);
    ASSERT_EQ(fm_lukija_entry(STORED_BOOK).exit_code, 0);
    // A prose text that a key stops in its second sentence, with a line
    // speaker of a tool's own left in place.
    recording.text = "Ensimm\xC3\xA4inen lause. Toinen lause on pidempi.\n\nKolmas.\r";
    recording.key_times_ms = {recording.now_ms + 2000};
    recording.probe_waits = 0;
    ASSERT_EQ(fm_lukija_entry(USER_TEXT).exit_code, 0);
    ASSERT_TRUE(reading_stopped);
    line_speaker = hear_nothing;
    script_chip(false);
    ASSERT_EQ(opl_detect(0x240), 0);

    reset_recording();
    EXPECT_EQ(scenario(), seen_at_start);
}

}  // namespace

int main(int argc, char** argv) {
    seen_at_start = scenario();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
