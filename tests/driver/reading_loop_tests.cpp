// The reading loop against a line speaker that only records what it is
// handed, so that each case shows the texts the loop assembles.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/phoneme_bank.h"
#include "driver/reading_loop.h"
#include "platform/recording/recording_platform.h"
#include "seam/platform.h"
#include "speech/line_speaker.h"
#include "text/line_input.h"
#include "text/sentence_lines.h"

namespace {

std::vector<std::string> spoken;
std::vector<size_t> read_when_spoken;  // how much of a user's text text_read had handed over

}  // namespace

// In place of the line speaker, which this test's core leaves out: its
// buffer, and a speak_line that takes 1 ms.
char speech_text[SPEECH_TEXT_SIZE] = "";

void speak_line(const char* text) {
    spoken.emplace_back(text);
    read_when_spoken.push_back(recording.text_at);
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

// A text with headings in chapter 1 and 2 and none in chapter 3.
const char CHAPTERS[] =
    "KIRJA\n\n\t1 Luku\n1:1 Yksi.\n1:2 Kaksi.\n\n\t2 Luku\n2:1 Kolme\njatkuu.\n2:2 Nelj\xE4.\n\n3:1 Viisi.\n";

Texts read_from(uint16_t chapter, uint16_t verse) {
    reset_recording();
    spoken.clear();
    start_chapter = chapter;
    start_verse = verse;
    run_reading_loop_on(CHAPTERS);
    return spoken;
}

// The reading starts without the title, at the start line, which begins the
// pending text as a verse or a heading would; nothing before it is spoken,
// not even the empty pending text that the passes would speak first.
TEST(ReadingLoop, StartsAtTheChosenChapterOrVerse) {
    EXPECT_EQ(read_from(2, 0), (Texts{"toinen luku.", "Kolme jatkuu.", "Nelj\xE4. ", "Viisi."}));
    EXPECT_EQ(read_from(2, 1), (Texts{"Kolme jatkuu.", "Nelj\xE4. ", "Viisi."}));
    EXPECT_EQ(read_from(1, 2), (Texts{"Kaksi. ", "toinen luku.", "Kolme jatkuu.", "Nelj\xE4. ", "Viisi."}));
    EXPECT_EQ(read_from(3, 0), (Texts{"Viisi."}));  // no heading: the chapter's first verse
    EXPECT_EQ(start_found, START_FOUND);
}

TEST(ReadingLoop, AStartPointTheTextLacksSpeaksNothing) {
    struct Case {
        uint16_t chapter;
        uint16_t verse;
    };
    for (const Case& c : {Case{4, 0}, Case{2, 3}, Case{3, 2}}) {
        EXPECT_EQ(read_from(c.chapter, c.verse), Texts{}) << c.chapter << ":" << c.verse;
        EXPECT_EQ(start_found, START_NOT_IN_TEXT) << c.chapter << ":" << c.verse;
        EXPECT_EQ(text_has_start(CHAPTERS), 0) << c.chapter << ":" << c.verse;
    }
    start_chapter = 2;
    start_verse = 2;
    EXPECT_EQ(text_has_start(CHAPTERS), 1);
    start_chapter = 1;  // the title is no start line, though it may look like one
    start_verse = 1;
    EXPECT_EQ(text_has_start("1:1 Otsikko\n\n1:2 Jae.\n"), 0);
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

// The user's text, through text_read: the same reading loop, its verses and
// sentences normalised by the text layer.
Texts read_user_text(const std::string& text, std::vector<uint32_t> keys = {}) {
    reset_recording();
    recording.key_times_ms = std::move(keys);
    recording.text = text;
    spoken.clear();
    run_reading_loop(USER_TEXT);
    return spoken;
}

TEST(UserText, TheTitleAndAHeadingOrAVerseLineAfterItMakeTheBooksLayout) {
    const struct {
        const char* text;
        Texts spoken;
    } cases[] = {
        {"JOONA\n\n\t1 Luku\n1:1 Talo.\n", {"JOONA.", "", "ensimm\x84inen luku.", "Talo."}},
        {"\n\nOtsikko\n\n\n1:1 Alku\njatkuu.\n1:2 Loppu.\n", {"Otsikko.", "", "Alku jatkuu.", "Loppu."}},
        {"Otsikko\n1:1. Alku.\n", {"Otsikko.", "", "Alku."}},
        // Anything else is prose, its first line among its sentences.
        {"Otsikko\n2026 oli vuosi.\n", {"Otsikko kaksituhattakaksikymment\x84kuusi oli vuosi."}},
        {"Otsikko\n1:a Alku.\n", {"Otsikko yksi Alku."}},
        // A short first line before a capital is a heading, spoken alone.
        {"Otsikko\n\tLuku\n", {"Otsikko", "Luku"}},
        {"Otsikko\n \n1:1 Alku.\n", {"Otsikko", "yksi:yksi Alku."}},
        {"Otsikko", {"Otsikko"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(read_user_text(c.text), c.spoken) << c.text;
}

// A text that comes as it is typed, its writer pausing after lines: what has
// come is spoken before the reading waits for more, each text when no more
// of the text than before the pause has been read.
TEST(UserText, WhatHasComeIsSpokenBeforeTheTextWaits) {
    const struct {
        const char* what;
        std::string text;
        std::vector<size_t> pauses;
        Texts spoken;
        std::vector<size_t> read;
    } cases[] = {
        {"prose, a line at a time",
         "Kala ui.\nKissa istui\npihalla.\n",
         {9, 21},
         {"Kala ui.", "Kissa istui", "pihalla."},
         {9, 21, 30}},
        {"prose, a paragraph at a time",
         "Kala ui.\nKissa istui\npihalla.\n\nLintu lensi.\n",
         {30},
         {"Kala ui.", "Kissa istui pihalla.", "Lintu lensi."},
         {30, 30, 44}},
        {"the first line, then the book's layout",
         "Otsikko\n\n1:1 Alku\njatkuu.\n1:2 Loppu.\n",
         {8, 18, 26},
         {"Otsikko", "", "Alku", "jatkuu.", "Loppu."},
         {8, 18, 18, 26, 37}},
        {"no pause, as a file", "Otsikko\n\n1:1 Alku\njatkuu.\n", {}, {"Otsikko.", "", "Alku jatkuu."}, {26, 26, 26}},
    };
    for (const auto& c : cases) {
        reset_recording();
        recording.text = c.text;
        recording.text_pauses = c.pauses;
        spoken.clear();
        read_when_spoken.clear();
        run_reading_loop(USER_TEXT);
        EXPECT_EQ(spoken, c.spoken) << c.what;
        EXPECT_EQ(read_when_spoken, c.read) << c.what;
    }
}

TEST(UserText, ProseIsOneTextPerSentenceInParagraphsOfJoinedLines) {
    EXPECT_EQ(
        read_user_text("Kyl\xC3\xA4n kirjasto\n\nKirjasto on auki\narkisin. Tervetuloa!\n \t \n\n"
                       "Uusi kappale\nalkaa t\xC3\xA4st\xC3\xA4\n"),
        (Texts{"Kyl\x84n kirjasto", "Kirjasto on auki arkisin.", "Tervetuloa!", "Uusi kappale alkaa t\x84st\x84"}));
}

// A heading (a short first line of a paragraph, no mark at its end, before
// a line that begins with a capital) and each item of a list are spoken
// apart from what follows; a short line that goes on in small letters is
// prose wrapped short, and a dash inside a line no item.
TEST(UserText, HeadingsAndListItemsAreSpokenApart) {
    const struct {
        const char* text;
        Texts spoken;
    } cases[] = {
        {"Kev\xC3\xA4t\nKev\xC3\xA4t tuli my\xC3\xB6h\xC3\xA4\xC3\xA4n.\n",
         {"Kev\x84t", "Kev\x84t tuli my\x94h\x84\x84n."}},
        {"Alku.\n\n\xC3\x84idin kirje\n\xC3\x84iti kirjoitti.\n", {"Alku.", "\x8Eidin kirje", "\x8Eiti kirjoitti."}},
        {"Kauppalista:\n- maitoa\n- leip\xC3\xA4\xC3\xA4\n* voita\n",
         {"Kauppalista:", "maitoa", "leip\x84\x84", "voita"}},
        {"Ohje:\n1. Avaa ovi.\n2) Astu sis\xC3\xA4\xC3\xA4n.\nb) Istu.\n",
         {"Ohje:", "yksi.", "Avaa ovi.", "kaksi, Astu sis\x84\x84n.", "bee, Istu."}},
        {"Kirjasto on auki\narkisin.\n", {"Kirjasto on auki arkisin."}},
        {"Sana - toinen\nja kolmas.\n", {"Sana, toinen ja kolmas."}},
    };
    for (const auto& c : cases) EXPECT_EQ(read_user_text(c.text), c.spoken) << c.text;
}

TEST(UserText, AVerseThatGrowsPast1023CharactersIsSpokenInPartsCutAtWordEnds) {
    // 400 numbers, each "kaksitoista " when read: some 4800 characters. A
    // line longer than the buffer goes on as the same line.
    std::string verse;
    for (int i = 0; i < 400; ++i) verse += "12 ";
    const Texts texts = read_user_text("Otsikko\n1:1 " + verse + "\n1:2 Loppu.\n");
    ASSERT_GE(texts.size(), 2u + 5 + 1);
    std::string joined;
    for (size_t i = 2; i + 1 < texts.size(); ++i) {
        EXPECT_LE(texts[i].size(), 1023u);
        if (i + 2 < texts.size()) {
            EXPECT_EQ(texts[i].back(), ' ') << "cut at a word end";
        }
        joined += texts[i];
    }
    std::string words;
    for (int i = 0; i < 400; ++i) words += "kaksitoista ";
    EXPECT_EQ(joined + " ", words);
    EXPECT_EQ(texts.back(), "Loppu.");
}

TEST(UserText, ALineCutWhereItIsFullKeepsEachLetterBeyondAsciiWhole) {
    // ä ö Ä Ö go to the line as they come, every other letter by its plain
    // form (é as e), also after the line is cut where it is full, in the
    // middle of the 509th ä.
    std::string umlauts;
    for (int i = 0; i < 700; ++i) umlauts += "\xC3\xA4";
    const std::string text = "Otsikko\n1:1 x" + umlauts + "\xC3\xA9" + umlauts.substr(0, 200) + ".\n1:2 Loppu.\n";
    const std::string shown = "x" + std::string(700, '\x84') + "e" + std::string(100, '\x84') + ".";
    EXPECT_EQ(read_user_text(text), (Texts{"Otsikko.", "", shown, "Loppu."}));
}

TEST(UserText, ALineOfTenMegabytesWithoutASpaceReadsToItsEnd) {
    // Bounded memory holds it only in pieces: the word is cut where a piece
    // is full, and nothing of it is lost.
    const std::string word(10 * 1000 * 1000, 'k');
    const Texts texts = read_user_text("Alku " + word + " loppu.");
    size_t letters = 0;
    for (const std::string& text : texts) {
        EXPECT_LE(text.size(), 1023u);
        letters += text.size();
    }
    EXPECT_EQ(texts.front(), "Alku ");
    EXPECT_EQ(texts.back().substr(texts.back().size() - 7), " loppu.");
    EXPECT_EQ(letters, word.size() + 12);
}

TEST(UserText, ABinaryFileReadsToItsEndAndOnlyLettersAndMarksReachTheLineSpeaker) {
    std::string bytes;
    uint32_t seed = 12345;
    for (int i = 0; i < 1 << 20; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes += static_cast<char>(seed >> 24);
    }
    const Texts texts = read_user_text(bytes);
    EXPECT_EQ(recording.text_at, bytes.size());
    EXPECT_FALSE(texts.empty());
    const std::string allowed =
        std::string("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") + "\x84\x94\x8E\x99" + " .,:;-?!";
    for (const std::string& text : texts) {
        EXPECT_LE(text.size(), 1023u);
        EXPECT_EQ(text.find_first_not_of(allowed), std::string::npos) << text;
    }
}

TEST(UserText, AKeyEndsTheProseAtTheNextSentenceAndIsReadAway) {
    // Each sentence takes 1 ms; the key waits from the second on.
    EXPECT_EQ(read_user_text("Yksi. Kaksi.\nKolme.\n\nNelj\xC3\xA4.\n", {2}), (Texts{"Yksi.", "Kaksi."}));
    EXPECT_EQ(recording.keys_read, 1u);
}

// Prose tests it before each sentence, the book's layout at each line; both
// once more as the keys are read away.
TEST(UserText, TheKeyIsTestedOncePerSentenceOrLineNeverPerByte) {
    std::string text;
    for (int line = 0; line < 100; ++line) text += "Kala ui. Talo on iso ja kaunis.\n";
    EXPECT_EQ(read_user_text(text).size(), 200u);
    EXPECT_LE(recording.key_tests, 200u + 1);
    read_user_text("Otsikko\n1:1 " + text);
    EXPECT_LE(recording.key_tests, 101u + 1);
}

// Lines that speak nothing never reach the line speaker's test of the keys:
// the loop tests them itself there, so that a key ends the text long before
// its end, as in DOS, whose reads never wait. The key waits from the start,
// or from just after the first sentence is spoken (it takes 1 ms) where a
// megabyte of marks follows it, alone or among emoji and letters of other
// scripts, which the letter folding leaves out.
TEST(UserText, AKeyEndsLinesThatSpeakNothing) {
    const std::string sentence = "Kala ui.\n";
    const std::string empty_lines(1 << 16, '\n');
    std::string blank_lines;
    for (int i = 0; i < 1 << 14; ++i) blank_lines += " \t \n";
    std::string marks;
    std::string emoji;
    while (marks.size() < 1 << 20) marks += "... !!! ?? -- ;\n";
    while (emoji.size() < 1 << 20)
        emoji += "\xF0\x9F\x99\x82! \xE2\x98\x85 \xE6\xBC\xA2\xE5\xAD\x97. \xCE\xBA\xCE\xB1?\n";
    const struct {
        std::string text;
        uint32_t key_ms;
        Texts spoken;
    } cases[] = {
        {std::string(1 << 16, '\0') + sentence, 0, {}},
        {empty_lines + sentence, 0, {}},
        {"Otsikko\n" + empty_lines + sentence, 0, {}},
        {"Lintu lensi.\n" + blank_lines + sentence, 0, {}},
        {"Lintu lensi.\n\n" + marks + sentence, 1, {"Lintu lensi."}},
        {"Lintu lensi.\n\n" + emoji + sentence, 1, {"Lintu lensi."}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read_user_text(c.text, {c.key_ms}), c.spoken) << c.text.substr(0, 16);
        EXPECT_LT(recording.text_at, TEXT_CHUNK_SIZE * 8u) << c.text.substr(0, 16);
    }
}

}  // namespace
