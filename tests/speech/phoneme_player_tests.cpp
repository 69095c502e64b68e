#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/phoneme_bank.h"
#include "opl/opl_chip.h"
#include "platform/recording/recording_platform.h"
#include "seam/platform.h"
#include "speech/expected_timeline.h"
#include "speech/phoneme_player.h"

namespace {

using Timeline = ExpectedTimeline;

class PlayerTest : public testing::Test {
protected:
    void SetUp() override {
        reset_recording();
        recording.record_port_reads = false;
        load_phoneme_bank();
    }

    // Speaks the string from a buffer of exactly room + 1 bytes (at least the
    // string), so that the sanitizers see any write past it; returns the
    // buffer's string afterwards.
    static std::string speak(const std::string& text, int16_t room = 31) {
        std::vector<char> buffer(std::max<size_t>(size_t(room > 0 ? room : 0) + 1, text.size() + 1), 0);
        std::copy(text.begin(), text.end(), buffer.begin());
        speak_phonemes(buffer.data(), room);
        return buffer.data();
    }

    static void expect_timeline(const std::string& text, const Timeline& expected) {
        recording.events.clear();
        recording.now_ms = 0;
        speak(text);
        EXPECT_EQ(timeline_of(recording.events), expected.text()) << text;
        EXPECT_EQ(recording.now_ms, expected.end_ms()) << text;
    }
};

struct Case {
    std::string text;
    Timeline expected;  // ends with at(the time the call returns)
};

// Timelines are laid out a step a line, as the chip sees them, and the
// tables' comments in columns.
// clang-format off
TEST_F(PlayerTest, LongVowelDoubledPlosiveXAndPlosiveBeforeASpace) {
    const std::vector<Case> cases = {
        // A long vowel.
        {"7SAA", Timeline()
                     .print("S").sound('S', 6000)
                     .at(88).silence().print("A").sound('A', 5800)
                     .at(176).print("A").sound('A', 5607)
                     .at(264).silence()},
        // A doubled plosive; U's base rate is 16726.
        {"6UKKO", Timeline()
                      .print("U").sound('U', 10000)
                      .at(88).silence().print("K").silence()
                      .at(242).print("K").sound('K', 5166)
                      .at(286).silence()
                      .at(330).silence().print("O").sound('O', 4994)
                      .at(418).silence()},
        // An X.
        {"7TAXI", Timeline()
                      .print("T").sound('T', 6000)
                      .at(44).silence()
                      .at(88).silence().print("A").sound('A', 5800)
                      .at(176).silence().print("X").silence()
                      .at(220).sound('K', 5993)
                      .at(264).silence()
                      .at(308).silence().print("S").sound('S', 5794)
                      .at(396).silence().print("I").sound('I', 5601)
                      .at(484).silence()},
        // A plosive before a space.
        {"7LAT ", Timeline()
                      .print("L").sound('L', 6000)
                      .at(88).silence().print("A").sound('A', 5800)
                      .at(176).silence().print("T").sound('T', 5993)
                      .at(220).silence()
                      .at(352).silence().print(" ").silence()
                      .at(396).silence()},
    };
    for (const Case& c : cases) expect_timeline(c.text, c.expected);
}

TEST_F(PlayerTest, DoubledAndRewrittenLetters) {
    const std::vector<Case> cases = {
        // Both K printed 154 ms apart, only the second sounded, one pitch step.
        {"7AKKA", Timeline()
                      .print("A").sound('A', 6000)
                      .at(88).silence().print("K").silence()
                      .at(242).print("K").sound('K', 6200)
                      .at(286).silence()
                      .at(330).silence().print("A").sound('A', 5994)
                      .at(418).silence()},
        // S is no geminate: two full steps.
        {"7ASSA", Timeline()
                      .print("A").sound('A', 6000)
                      .at(88).silence().print("S").sound('S', 6200)
                      .at(176).silence().print("S").sound('S', 5994)
                      .at(264).silence().print("A").sound('A', 5795)
                      .at(352).silence()},
        // One unbroken vowel, sent three times.
        {"7AAA", Timeline()
                     .print("A").sound('A', 6000)
                     .at(88).print("A").sound('A', 5800)
                     .at(176).print("A").sound('A', 5607)
                     .at(264).silence()},
        {"7TTT", Timeline()
                     .print("T").silence()
                     .at(154).print("T").silence()
                     .at(308).print("T").sound('T', 6000)
                     .at(352).silence()
                     .at(396).silence()},
        // One closure, then the KS pause, K and S.
        {"7XX", Timeline()
                    .print("X").silence()
                    .at(154).print("X").silence()
                    .at(198).sound('K', 6000)
                    .at(242).silence()
                    .at(286).silence().print("S").sound('S', 5800)
                    .at(374).silence()},
        // T before S has no pause.
        {"7Z", Timeline()
                   .print("Z").sound('T', 6000)
                   .at(44).silence()
                   .at(88).silence().print("S").sound('S', 5800)
                   .at(176).silence()},
        {"7KS", Timeline()
                    .print("K").silence()
                    .at(44).sound('K', 6000)
                    .at(88).silence()
                    .at(132).silence().print("S").sound('S', 5800)
                    .at(220).silence()},
    };
    for (const Case& c : cases) expect_timeline(c.text, c.expected);
}

TEST_F(PlayerTest, PitchDigitsAndNonLetters) {
    const std::vector<Case> cases = {
        {"", Timeline()},
        {"7", Timeline()},
        // The digit sets the pitch, takes no time and breaks the tie.
        {"7A7A", Timeline()
                     .print("A").sound('A', 6000)
                     .at(88).silence().print("A").sound('A', 6000)
                     .at(176).silence()},
        // A digit behind a plosive counts as a byte above 0x20.
        {"7T6A", Timeline()
                     .print("T").sound('T', 6000)
                     .at(44).silence()
                     .at(88).silence().print("A").sound('A', 5000)
                     .at(176).silence()},
        // Digits 1 and 0 put the pitch at and below zero, as the speech
        // rules have it; the note takes a negative pitch as 32 bits.
        {"1A", Timeline().print("A").sound('A', 0).at(88).silence()},
        {"0AE", Timeline()
                    .print("A").sound('A', static_cast<uint32_t>(-1000))
                    .at(88).silence().print("E").sound('E', static_cast<uint32_t>(-967))
                    .at(176).silence()},
        // Below the chip's 9-bit F-number the pitch shows exactly: R plays
        // it at half its value.
        {"2RRRR", Timeline()
                      .print("R").sound('R', 499)
                      .at(88).silence().print("R").sound('R', 483)
                      .at(176).silence().print("R").sound('R', 467)
                      .at(264).silence().print("R").sound('R', 451)
                      .at(352).silence()},
        // A space is echoed, silent for 44 ms, and lowers the pitch.
        {"7 A", Timeline()
                    .print(" ").silence()
                    .at(44).silence().print("A").sound('A', 5800)
                    .at(132).silence()},
        // A tab counts as a space behind a plosive; 0x80 has no record and
        // counts as a letter there, then as a non-letter.
        {"7T\t", Timeline()
                     .print("T").sound('T', 6000)
                     .at(44).silence()
                     .at(176).silence().print("\t").silence()
                     .at(220).silence()},
        {"7T\x80", Timeline()
                       .print("T").sound('T', 6000)
                       .at(44).silence()
                       .at(88).silence().print("\x80").silence()
                       .at(132).silence()},
        // Bytes from 'A' up without a record: echoed and silent.
        {"7a[\xFF", Timeline()
                        .print("a").silence()
                        .at(44).silence().print("[").silence()
                        .at(88).silence().print("\xFF").silence()
                        .at(132).silence()},
        // Ä and Ö sound with records 77 and 88 and are vowels.
        {"7\x8E\x8E\x99", Timeline()
                              .print("\x8E").sound(0x8E, 6000)
                              .at(88).print("\x8E").sound(0x8E, 5800)
                              .at(176).silence().print("\x99").sound(0x99, 5607)
                              .at(264).silence()},
    };
    for (const Case& c : cases) expect_timeline(c.text, c.expected);
}

TEST_F(PlayerTest, RewritesInPlaceWhileTheStringFitsItsRoom) {
    struct RoomCase {
        std::string text;
        int16_t room;
        std::string after;
        std::string printed;
    };
    for (const RoomCase& c : {
             RoomCase{"7TAXI", 31, "7TAKSI", "TAXSI"},
             RoomCase{"7XA", 4, "7KSA", "XSA"},  // terminator lands on offset 4
             RoomCase{"7XA", 3, "7XA", "XA"},    // would not fit: X stays and is silent
             RoomCase{"7XAX", 6, "7KSAKS", "XSAXS"},
             RoomCase{"7XAX", 5, "7KSAX", "XSAX"},  // the second would not fit
             RoomCase{"7ZZ", 4, "7ZTS", "ZZS"},
             RoomCase{"7XA", 0, "7XA", "XA"},
             RoomCase{"7XA", -5, "7XA", "XA"},
         }) {
        recording.events.clear();
        EXPECT_EQ(speak(c.text, c.room), c.after) << c.text << " in room " << c.room;
        EXPECT_EQ(output_of('O'), c.printed) << c.text << " in room " << c.room;
    }
}

TEST_F(PlayerTest, NoRewriteFarBehindTheRoom) {
    // Past offset 32799 a room counted down in 16 bits would wrap to a large
    // room again and let this X shift the string beyond its buffer.
    opl_present = 0;
    std::string text(40000, 'A');
    text[33000] = 'X';
    EXPECT_EQ(speak(text), text);
    EXPECT_EQ(output_of('O'), text);
}

TEST_F(PlayerTest, UnrewrittenXIsSilentLikeANonLetter) {
    recording.events.clear();
    speak("7XA", 3);
    EXPECT_EQ(timeline_of(recording.events), Timeline()
                                                  .print("X").silence()
                                                  .at(44).silence().print("A").sound('A', 5800)
                                                  .at(132).silence()
                                                  .text());
}

TEST_F(PlayerTest, KeyWaitingBeforeTheCallStopsEverything) {
    recording.key_times_ms = {0};
    speak("7SAA");
    EXPECT_TRUE(recording.events.empty());
    EXPECT_EQ(recording.now_ms, 0u);
    EXPECT_EQ(key_waiting(), 1);
}

TEST_F(PlayerTest, KeyDuringAStepEndsTheStringBehindIt) {
    // The key comes during the closure of KK: the step runs on to its
    // closing silence, and the last A is never printed.
    recording.key_times_ms = {100};
    speak("7AKKA");
    EXPECT_EQ(timeline_of(recording.events), Timeline()
                                                  .print("A").sound('A', 6000)
                                                  .at(88).silence().print("K").silence()
                                                  .at(242).print("K").sound('K', 6200)
                                                  .at(286).silence()
                                                  .at(330).silence()
                                                  .text());
    EXPECT_EQ(recording.now_ms, 330u);
    EXPECT_EQ(key_waiting(), 1);
}

TEST_F(PlayerTest, KeyDuringTheFirstOfTwoEqualVowelsLeavesItSounding) {
    recording.key_times_ms = {100};
    speak("7SAA");
    EXPECT_EQ(timeline_of(recording.events), Timeline()
                                                  .print("S").sound('S', 6000)
                                                  .at(88).silence().print("A").sound('A', 5800)
                                                  .text());
    EXPECT_EQ(recording.now_ms, 176u);
    EXPECT_EQ(register_writes().back(), (std::pair<uint8_t, uint8_t>{0xB0, 0x31}));  // key-on bit set
}

}  // namespace
// clang-format on
