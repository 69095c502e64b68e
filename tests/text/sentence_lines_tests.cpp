// The prose splitter and the line speaker's door: what goes in as
// normalised text and the lines that the line speaker is handed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording/recording_platform.h"
#include "text/sentence_lines.h"

namespace {

std::vector<std::string> handed;

void collect(const char* display_text) { handed.emplace_back(display_text); }

std::vector<std::string> lines_of(LineCut cut, const std::string& text, bool line_end = false) {
    reset_recording();
    handed.clear();
    line_speaker = collect;
    sentence_lines_begin(cut);
    sentence_lines_put(text.data(), static_cast<uint16_t>(text.size()));
    sentence_lines_end(line_end);
    return handed;
}

using Lines = std::vector<std::string>;

TEST(SpokenLines, LetTheLetterSpaceAndMarksThroughTheDoorOnly) {
    // Digits, controls, an escape sequence's marks and every character but
    // ä ö Ä Ö beyond ASCII stay outside; those four go in as code page 437.
    EXPECT_EQ(
        lines_of(LINE_PER_VERSE, "Kala1 \x1B[31m ui~ #\xC3\x84\xC3\xA4\xC3\x96\xC3\xB6\xE2\x82\xAC\xC3\xA5!?-,;:."),
        (Lines{"Kala m ui \x8E\x84\x99\x94!?-,;:."}));
}

TEST(SpokenLines, ProseIsOneLinePerSentence) {
    EXPECT_EQ(lines_of(LINE_PER_SENTENCE, "  Tule.\nMene pois \n...\nKala."), (Lines{"Tule.", "Mene pois", "Kala."}));
}

TEST(SpokenLines, AVerseIsOneLineWhateverItHolds) {
    EXPECT_EQ(lines_of(LINE_PER_VERSE, "Tule.\nMene. "), (Lines{"Tule. Mene. "}));
    EXPECT_EQ(lines_of(LINE_PER_VERSE, ""), (Lines{""}));
    // A title's line end is a phrase end, as the line speaker takes LF.
    EXPECT_EQ(lines_of(LINE_PER_VERSE, "JOONA", true), (Lines{"JOONA."}));
    EXPECT_EQ(lines_of(LINE_PER_VERSE, "JOONA!", true), (Lines{"JOONA!"}));
}

std::string times(int count, const std::string& text) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

TEST(SpokenLines, ALongLineIsCutAtASentenceAClauseOrAWordEnd) {
    const std::string words_500 = times(100, "kala ");
    const struct {
        const char* what;
        LineCut cut;
        std::string text;
        Lines lines;
    } cases[] = {
        {"at the last sentence end",
         LINE_PER_VERSE,
         words_500 + "Tule. " + words_500 + "talo, " + words_500,
         {words_500 + "Tule. ", words_500 + "talo, " + words_500}},
        {"at the last clause end",
         LINE_PER_SENTENCE,
         words_500 + "talo, " + words_500 + words_500,
         {words_500 + "talo, ", words_500 + times(99, "kala ") + "kala"}},
        {"at the last word end",
         LINE_PER_SENTENCE,
         times(300, "kala "),
         {times(204, "kala "), times(95, "kala ") + "kala"}},
        // A word longer than the line is cut where the line is full.
        {"inside a word of 2500 letters",
         LINE_PER_SENTENCE,
         std::string(2500, 'k'),
         {std::string(1023, 'k'), std::string(1023, 'k'), std::string(454, 'k')}},
    };
    for (const auto& c : cases) {
        const Lines lines = lines_of(c.cut, c.text);
        EXPECT_EQ(lines, c.lines) << c.what;
        for (const std::string& line : lines) EXPECT_LE(line.size(), SPOKEN_LINE_MAX) << c.what;
    }
}

TEST(SpokenLines, AKeyBeforeASentenceStopsTheProse) {
    reset_recording();
    recording.key_times_ms = {0};
    handed.clear();
    line_speaker = collect;
    sentence_lines_begin(LINE_PER_SENTENCE);
    sentence_lines_put("Tule.\nMene.\n", 12);
    EXPECT_TRUE(reading_stopped);
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(recording.keys_read, 0u);  // the reading loop reads it away
}

}  // namespace
