#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/phoneme_bank.h"
#include "platform/recording/recording_platform.h"
#include "speech/expected_timeline.h"
#include "speech/line_speaker.h"

namespace {

class LineSpeakerTest : public testing::Test {
protected:
    void SetUp() override {
        reset_recording();
        recording.record_port_reads = false;
        load_phoneme_bank();
    }
};

// What the screen shows: standard output and the direct console together.
std::string screen() {
    std::string result;
    for (const RecordedEvent& event : recording.events)
        if (event.kind == 'O' || event.kind == 'C') result += static_cast<char>(event.value);
    return result;
}

const char* const PHRASE = "Sen kala ui, talo on suuri.";

// Timelines are laid out a step a line, as the chip sees them, and the
// tables' comments in columns.
// clang-format off
// The phrase up to the phrase end behind UI, with its pause and space.
ExpectedTimeline phrase_through_ui() {
    return ExpectedTimeline()
        .phonemes("7SEN ")
        .phonemes("7KA")
        .phonemes("7LA").console(' ')
        .phonemes("6UI").print(" -").wait(154).console(' ');
}

TEST_F(LineSpeakerTest, SpeaksThePhraseSyllableBySyllable) {
    speak_line(PHRASE);
    const ExpectedTimeline expected = phrase_through_ui()
                                          .phonemes("7TA")
                                          .phonemes("7LO").console(' ')
                                          .phonemes("7ON ")
                                          .phonemes("7SUU")
                                          .phonemes("6RI").print(" -").wait(154).console(' ')
                                          .print("\n");
    EXPECT_EQ(timeline_of(recording.events), expected.text());
    EXPECT_EQ(recording.now_ms, expected.end_ms());
    EXPECT_EQ(screen(), "SEN KALA UI - TALO ON SUURI - \n");
}

TEST_F(LineSpeakerTest, KeyWhileISoundsLeavesOnlyTheSeparators) {
    // SEN, KA and LA take 660 ms; the I of UI sounds from 748 to 836.
    recording.key_times_ms = {800};
    speak_line(PHRASE);
    const ExpectedTimeline expected = phrase_through_ui()
                                          .console(' ')
                                          .print(" -").wait(154).console(' ')
                                          .print("\n");
    EXPECT_EQ(timeline_of(recording.events), expected.text());
    EXPECT_EQ(screen(), "SEN KALA UI -   - \n");
}

TEST_F(LineSpeakerTest, KeyBeforeTheCallSoundsNothing) {
    recording.key_times_ms = {0};
    speak_line("Kala ui, talo.");
    EXPECT_TRUE(register_writes().empty());
    EXPECT_EQ(screen(), "  -  - \n");  // LA, UI and LO still end their word and phrases
    EXPECT_EQ(recording.now_ms, 2 * 154u);
}

// Echoes that look wrong, such as KALAUI for "kala ui ." and the two spaces
// of "SEN  -", are what the speech rules give.
TEST_F(LineSpeakerTest, MarksWordAndPhraseEnds) {
    struct Case {
        std::string text;
        std::string out;      // standard output
        std::string console;  // put directly on the console
    };
    const std::vector<Case> cases = {
        {"", "\n", ""},
        {"\n", "\n", ""},
        {"kala\n", "KALA -\n", " "},               // the line feed ends a phrase
        {"kala", "KALA -\n", " "},                 // so does the end of the text
        {"kala ui .", "KALAUI\n", "  "},           // a space before the full stop: word ends only
        {"kala ui ", "KALAUI\n", "  "},
        {"kala?!  ,ui", "KALA -UI -\n", "  "},     // one phrase end per run
        {"kala - ui", "KALAUI -\n", "  "},         // a hyphen between spaces is skipped
        {"kala-kala", "KALA -KALA -\n", "  "},
        {"kala) talo", "KALATALO -\n", " "},       // nothing behind a bracket
        {"kala5 talo", "KALATALO -\n", " "},
        {"sen ", "SEN  -\n", " "},                 // the carried space is echoed, then the phrase end
        {"ka\"la\"", "KALA -\n", " "},             // quotes are dropped before syllables are cut
        {"\"\"", "\n", ""},
        {"12:3 ()", "\n", ""},
    };
    for (const Case& c : cases) {
        recording.events.clear();
        speak_line(c.text.c_str());
        EXPECT_EQ(output_of('O'), c.out) << c.text;
        EXPECT_EQ(output_of('C'), c.console) << c.text;
    }
}

TEST_F(LineSpeakerTest, NothingSoundsWithoutLetters) {
    for (const char* text : {"", "12:3 ()", "\xD6\x8F\x5B\x5C"}) {
        recording.events.clear();
        recording.now_ms = 0;
        speak_line(text);
        EXPECT_TRUE(register_writes().empty()) << text;
        EXPECT_EQ(screen(), "\n") << text;
        EXPECT_EQ(recording.now_ms, 0u) << text;
    }
}

TEST_F(LineSpeakerTest, UpperCasesEveryEncodingOfTheFinnishLetters) {
    struct Case {
        std::string text;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"s\xE4", "S\x8E -\n"},  // Latin-1 ä
        {"s\x84", "S\x8E -\n"},  // code page 437 ä
        {"s\xC4", "S\x8E -\n"},  // Latin-1 Ä
        {"s{", "S\x8E -\n"},     // 7-bit Finnish ä
        {"s\xF6", "S\x99 -\n"},
        {"s\x94", "S\x99 -\n"},
        {"s|", "S\x99 -\n"},
        {"s\x8E\x99", "S\x8E\x99 -\n"},  // already upper case in the display encoding
        {"s\xD6", "S\n"},  // the speech rules leave Latin-1 Ö as 0xD6, no letter: S ends inside a word
    };
    for (const Case& c : cases) {
        recording.events.clear();
        speak_line(c.text.c_str());
        EXPECT_EQ(output_of('O'), c.out) << c.text;
    }
}

// Latin-1 Ö (0xD6), the 7-bit Finnish capitals ([ and \) and every å stay
// as they are: the speech rules fold only these encodings.
TEST(ToUpperFi, ChangesOnlyTheSmallLettersAndTheUmlauts) {
    struct Case {
        uint8_t byte;
        uint8_t upper;
        const char* what;
    };
    const Case cases[] = {
        {'a', 'A', "the first small letter"},
        {'k', 'K', "a small letter"},
        {'z', 'Z', "the last small letter"},
        {'A', 'A', "a capital"},
        {'Z', 'Z', "a capital"},
        {'@', '@', "the byte before the capitals"},
        {'`', '`', "the byte before the small letters"},
        {0xE4, 0x8E, "Latin-1 ä"},
        {0xC4, 0x8E, "Latin-1 Ä"},
        {0x84, 0x8E, "code page 437 ä"},
        {'{', 0x8E, "7-bit Finnish ä"},
        {0x8E, 0x8E, "code page 437 Ä"},
        {0xF6, 0x99, "Latin-1 ö"},
        {0x94, 0x99, "code page 437 ö"},
        {'|', 0x99, "7-bit Finnish ö"},
        {0x99, 0x99, "code page 437 Ö"},
        {0xD6, 0xD6, "Latin-1 Ö, left as it is by the speech rules"},
        {'[', '[', "7-bit Finnish Ä"},
        {'\\', '\\', "7-bit Finnish Ö"},
        {'}', '}', "7-bit Finnish å"},
        {0x86, 0x86, "code page 437 å"},
        {0xE5, 0xE5, "Latin-1 å"},
        {'7', '7', "a digit"},
        {' ', ' ', "a space"},
        {0x00, 0x00, "the zero byte"},
        {0xFF, 0xFF, "the last byte"},
    };
    for (const Case& c : cases) EXPECT_EQ(to_upper_fi(c.byte), c.upper) << c.what;
}

TEST_F(LineSpeakerTest, LongTextIsCutAt1023Characters) {
    std::string text;
    for (int i = 0; i < 600; ++i) text += "ka";
    speak_line(text.c_str());
    EXPECT_EQ(std::string(speech_text).size(), 1023u);
    std::string spoken;
    for (int i = 0; i < 511; ++i) spoken += "KA";
    EXPECT_EQ(output_of('O'), spoken + "K -\n");  // the speech rules' cut leaves a lone K at the end

    // Dropped quotes take no place.
    recording.events.clear();
    speak_line((std::string(2000, '"') + "ka").c_str());
    EXPECT_EQ(output_of('O'), "KA -\n");
}

}  // namespace
// clang-format on
