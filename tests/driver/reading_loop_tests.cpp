// The reading loop against a line speaker that only records what it is
// handed, so that each case shows the texts the loop assembles.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/phoneme_bank.h"
#include "driver/reading_loop.h"
#include "platform/platform.h"
#include "platform/recording/recording_platform.h"
#include "speech/line_speaker.h"

namespace {

std::vector<std::string> spoken;

}  // namespace

// In place of the line speaker, which this test's core leaves out: its
// buffer, and a speak_line that takes 1 ms.
char speech_text[SPEECH_TEXT_SIZE] = "";

void speak_line(const char* text) {
    spoken.emplace_back(text);
    wait_ms(1);
}

namespace {

using Texts = std::vector<std::string>;

Texts read_aloud(const std::string& text, std::vector<uint32_t> keys = {}) {
    reset_recording();
    recording.key_times_ms = std::move(keys);
    spoken.clear();
    run_reading_loop_on(text.c_str());
    return spoken;
}

TEST(ReadingLoop, TitleThenOneTextPerVerse) {
    EXPECT_EQ(read_aloud("\n\nJOONA\n\n1:1 Herra puhui\nJoonalle.\n1:2 Nouse!\n"),
              (Texts{"JOONA\n", "", "Herra puhui Joonalle.", "Nouse!"}));
    EXPECT_NE(phoneme_slots['A' - 'A'], nullptr);  // the bank is loaded first
}

TEST(ReadingLoop, AssemblesContinuationLines) {
    const struct {
        const char* what;
        const char* body;
        const char* verse;
    } cases[] = {
        {"an empty line adds one space", "1:1 Talo.\n\n", "Talo. "},
        {"a line of spaces and tabs is an empty line", "1:1 Talo.\n \t \t\n", "Talo. "},
        {"trailing blanks and CR are trimmed", "1:1 Talo. \t\r\nKala.\r\n", "Talo. Kala."},
        {"a leading space stays", "1:1 Talo.\n 2:3 kala\n", "Talo.  2:3 kala"},
        {"a tab line that is no heading stays", "1:1 Talo.\n\t3 kala\n", "Talo. \t3 kala"},
        {"a label keeps its period", "1:1. Talo.\n", "Talo."},
        {"a verse line without a space begins an empty verse", "1:1\nTalo.\n", " Talo."},
        {"a last line without its line end", "1:1 Talo.\nKala", "Talo. Kala"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read_aloud(std::string("T\n") + c.body), (Texts{"T\n", "", c.verse})) << c.what;
}

TEST(ReadingLoop, HeadingFollowsTheVerseBeforeIt) {
    EXPECT_EQ(read_aloud("JOONA\n\n\t1 Luku\n1:1 Talo.\n\n\t2 Luku\nKala.\n2:1 Ui.\n"),
              (Texts{"JOONA\n", "", "ensimm\x84inen luku.", "Talo. ", "toinen luku. Kala.", "Ui."}));
    EXPECT_EQ(read_aloud("T\n\tLuku\n"), (Texts{"T\n", "", " luku."}));  // no digits: chapter 0, as the rules say
    EXPECT_EQ(read_aloud("T\n\tKuku\n"), (Texts{"T\n", " \tKuku"}));     // no heading
}

TEST(ReadingLoop, EmptyTextSpeaksTwoEmptyLines) {
    EXPECT_EQ(read_aloud(""), (Texts{"", ""}));
    EXPECT_EQ(read_aloud("\n\n\n"), (Texts{"", ""}));
}

TEST(ReadingLoop, KeyDuringTheTitleEndsBeforeTheFirstPass) {
    EXPECT_EQ(read_aloud("JOONA\n\n1:1 Talo.\n1:2 Kala.\n", {0, 0}), (Texts{"JOONA\n", ""}));
    EXPECT_EQ(events_of('K').size(), 2u);  // every waiting key is read away
    EXPECT_FALSE(key_waiting());
}

TEST(ReadingLoop, KeyDuringAVerseEndsAtTheNextPass) {
    // The title takes 1 ms; the key waits from then on.
    EXPECT_EQ(read_aloud("T\n1:1 Talo.\n1:2 Kala.\n1:3 Ui.\n", {1}), (Texts{"T\n", ""}));
    EXPECT_EQ(read_aloud("T\n1:1 Talo.\n1:2 Kala.\n1:3 Ui.\n", {2}), (Texts{"T\n", "", "Talo."}));
}

TEST(ReadingLoop, LongLinesAreCutAt1023Bytes) {
    const std::string long_line(1500, 'a');
    // The first 1023 bytes make a line of their own; the rest follows it.
    // Joined again they would pass 1023 characters, so they are spoken apart.
    EXPECT_EQ(read_aloud("T\n1:1 " + long_line + "\n"),
              (Texts{"T\n", "", std::string(1019, 'a'), std::string(481, 'a')}));
}

TEST(ReadingLoop, OverlongVerseIsSpokenAsGatheredWithNothingLost) {
    const std::string line(70, 'k');
    std::string body = "1:1 alku\n";
    for (int i = 0; i < 20; ++i) body += line + "\n";  // 4 + 20 x 71 characters
    const Texts texts = read_aloud("T\n" + body + "1:2 loppu\n");
    ASSERT_EQ(texts.size(), 5u);
    std::string first = "alku";
    for (int i = 0; i < 14; ++i) first += " " + line;  // 998 characters; one more would pass 1023
    std::string rest = line;
    for (int i = 15; i < 20; ++i) rest += " " + line;
    EXPECT_EQ(texts[2], first);
    EXPECT_EQ(texts[3], rest);
    EXPECT_EQ(texts[4], "loppu");
}

TEST(ReadLine, StopsAtTheEndOfTheText) {
    reset_recording();
    const char text[] = "a\nb";
    text_cursor = text;
    EXPECT_EQ(read_line(), 0);
    EXPECT_STREQ(line_text, "a\n");
    EXPECT_EQ(read_line(), 0);
    EXPECT_STREQ(line_text, "b");
    EXPECT_EQ(read_line(), 1);
    EXPECT_STREQ(line_text, "");
    EXPECT_EQ(text_cursor, text + 3);
}

}  // namespace
