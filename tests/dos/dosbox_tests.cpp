#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "dos/dosbox_run.h"
#include "dos/traced_stdout.h"

namespace {

// A safety bound only: a run that ends by itself takes DOSBox a second or two.
const int RUN_BOUND_S = 60;

// No chip at the port that BLASTER names, or at the AdLib's port with no
// BLASTER and no FM part at all: the port named, errorlevel 255. BLASTERX
// stands before BLASTER in the environment block: the lookup must match the
// whole name.
TEST(Dosbox, ReportsAMissingChipAndExits255) {
    struct MissingChip {
        const char* name;
        const char* settings;
        FmPart fm;
        const char* message;
    };
    for (const MissingChip& c :
         {MissingChip{"missing_chip", "set BLASTER=\nset BLASTERX=A220\nset BLASTER=A240\n", FmPart::DEFAULT,
                      "OPL2 not detected at 0x240\r\n"},
          MissingChip{"no_fm_part", "set BLASTER=\n", FmPart::NONE, "OPL2 not detected at 0x388\r\n"}}) {
        const DosboxRun run =
            run_in_dosbox(c.name, std::string("@echo off\n") + c.settings + RUN_PROGRAM_BATCH, RUN_BOUND_S, c.fm);
        ASSERT_EQ(run.status, 0) << c.name << ": DOSBox did not finish; see " << run.work;
        EXPECT_EQ(run.drive_file("OUT.TXT"), c.message) << c.name;
        EXPECT_EQ(run.drive_file("LEVEL.TXT"), "errorlevel 255\r\n") << c.name;
    }
}

// STUFFKEY.COM types a space three seconds into the reading, or with BREAK
// calls INT 23h there, as DOS does on a Ctrl-C or Ctrl-Break. The player's
// key test must leave the key for the reading loop, which ends the reading
// and reads it away: the run then ends by itself, the chip reset. What the
// program wrote must be what the recording platform gives for a key that
// comes just after the last letter that DOSBox echoed.
TEST(Dosbox, AKeyOrABreakEndsTheReadingAsTraced) {
    for (const char* stuff_key : {"STUFFKEY.COM", "STUFFKEY.COM BREAK"}) {
        const DosboxRun run = run_in_dosbox(*(stuff_key + 12) ? "break" : "key",
                                            std::string("@echo off\n") + stuff_key + "\n" + RUN_PROGRAM_BATCH,
                                            RUN_BOUND_S, FmPart::DEFAULT);
        ASSERT_EQ(run.status, 0) << stuff_key << ": the reading did not end; see " << run.work;
        EXPECT_EQ(run.drive_file("LEVEL.TXT"), "errorlevel 0\r\n") << stuff_key;

        const std::string out = run.drive_file("OUT.TXT");
        const TracedStdout whole = traced_dos_stdout();
        size_t common = 0;
        while (common < out.size() && common < whole.bytes.size() && out[common] == whole.bytes[common]) ++common;
        ASSERT_GT(common, 0u) << stuff_key << ": " << out;
        const unsigned key_ms = whole.ms[common - 1] + 1;
        EXPECT_EQ(out, traced_dos_stdout("--key-at " + std::to_string(key_ms)).bytes)
            << stuff_key << ": key at " << key_ms << " ms";
    }
}

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Batch lines that run command with its output redirected to out and note
// its errorlevel, 0, 2 or 255, in level.
std::string run_batch(const std::string& command, const std::string& out, const std::string& level) {
    return command + " > " + out + "\n" + "if errorlevel 255 echo errorlevel 255>> " + level + "\n" +
           "if errorlevel 2 if not errorlevel 3 echo errorlevel 2>> " + level + "\n" +
           "if not errorlevel 1 echo errorlevel 0>> " + level + "\n";
}

// A prose text of numbers and abbreviations, in UTF-8, read as a file and
// as standard input, gives the echo that speak-trace text gives for it.
// (DOSBox's shell has no pipes, so TYPE X.TXT | FMLUKIJA - is left to a
// real DOS; it hands the program the same standard input.)
// The same text in UTF-16LE, with its byte order mark, as Notepad saves
// "Unicode", reads as the UTF-8 does.
std::string utf16_of(const std::string& utf8) {
    std::string out = "\xFF\xFE";
    const auto put = [&out](uint32_t unit) { out += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)}; };
    for (size_t i = 0; i < utf8.size();) {
        const auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<unsigned char>(utf8[at])); };
        const uint32_t lead = byte(i);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t code_point = length == 1 ? lead : lead & (0x7Fu >> length);
        for (size_t k = 1; k < length; ++k) code_point = code_point << 6 | (byte(i + k) & 0x3Fu);
        i += length;
        if (code_point < 0x10000) {
            put(code_point);
        } else {
            put(0xD800 + ((code_point - 0x10000) >> 10));
            put(0xDC00 + ((code_point - 0x10000) & 0x3FF));
        }
    }
    return out;
}

TEST(Dosbox, ReadsAUsersTextAsSpeakTraceTextDoes) {
    const DosboxRun run =
        run_in_dosbox("user_text",
                      std::string("@echo off\n") + run_batch("FMLUKIJA.EXE KOKOUS.TXT", "OUT.TXT", "LEVEL.TXT") +
                          run_batch("FMLUKIJA.EXE KOKOUS16.TXT", "OUT16.TXT", "LEVEL16.TXT") +
                          run_batch("FMLUKIJA.EXE - < LYHYT.TXT", "STDIN.TXT", "STDINLVL.TXT"),
                      RUN_BOUND_S, FmPart::DEFAULT,
                      {{"KOKOUS.TXT", file_bytes(MEETING_TEXT)},
                       {"KOKOUS16.TXT", utf16_of(file_bytes(MEETING_TEXT))},
                       {"LYHYT.TXT", "Kala ui 5 m.\r\n"}});
    ASSERT_EQ(run.status, 0) << "DOSBox did not finish; see " << run.work;
    EXPECT_EQ(run.drive_file("OUT.TXT"), traced_dos_stdout_of_text(MEETING_TEXT).bytes);
    EXPECT_EQ(run.drive_file("LEVEL.TXT"), "errorlevel 0\r\n");
    EXPECT_EQ(run.drive_file("OUT16.TXT"), run.drive_file("OUT.TXT"));
    EXPECT_EQ(run.drive_file("LEVEL16.TXT"), "errorlevel 0\r\n");
    EXPECT_EQ(run.drive_file("STDIN.TXT"), "KALAUIVIISIMETRI\x8E -\r\n");
    EXPECT_EQ(run.drive_file("STDINLVL.TXT"), "errorlevel 0\r\n");
    EXPECT_EQ(run.log().find("Illegal"), std::string::npos);
}

// A megabyte of lines that speak nothing, read without a wait: empty lines,
// NULs past the first 4 KiB, which tell that the file is text (read as
// spaces, in lines the line input cuts) and lines of marks;
// and 200 KB of Cyrillic without a space or a line end, one line that the
// line input decodes to nothing. A key three seconds in must end each
// reading there, long before the sentence after them (DOSBox takes the
// better part of a minute to read one through), and be read away, so that
// the next run starts without it.
TEST(Dosbox, AKeyEndsAMegabyteOfLinesThatSpeakNothing) {
    const std::string sentence = "Kala ui.\r\n";
    std::string marks;
    while (marks.size() < 1 << 20) marks += "... !!! ?? -- ;\r\n";
    std::string cyrillic;
    while (cyrillic.size() < 200 << 10) cyrillic += "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";  // привет
    const std::map<std::string, std::string> files = {
        {"EMPTY.TXT", std::string(1 << 20, '\n') + sentence},
        {"NULS.TXT", marks.substr(0, 4096) + std::string(1 << 20, '\0') + sentence},
        {"MARKS.TXT", marks + sentence},
        {"CYRILLIC.TXT", cyrillic + sentence},
    };
    std::string batch = "@echo off\n";
    for (const auto& [name, bytes] : files) {
        const std::string stem = name.substr(0, name.find('.'));
        batch += "STUFFKEY.COM\n" + run_batch("FMLUKIJA.EXE " + name, stem + ".OUT", stem + ".LVL");
    }
    const DosboxRun run = run_in_dosbox("silent_lines", batch, RUN_BOUND_S, FmPart::DEFAULT, files);
    ASSERT_EQ(run.status, 0) << "a reading did not end; see " << run.work;
    for (const auto& [name, bytes] : files) {
        const std::string stem = name.substr(0, name.find('.'));
        EXPECT_EQ(run.drive_file(stem + ".OUT"), "") << name;
        EXPECT_EQ(run.drive_file(stem + ".LVL"), "errorlevel 0\r\n") << name;
    }
}

// Numbers inflected in their noun's case, a date, a Roman numeral, a range
// and fractions; acronyms, letters, weekdays and endings in their harmony:
// the .EXE holds the same rules and says the same words.
TEST(Dosbox, InflectsNumbersAndReadsWordsAsSpeakTraceTextDoes) {
    const DosboxRun run =
        run_in_dosbox("inflected_numbers",
                      std::string("@echo off\n") + run_batch("FMLUKIJA.EXE LUVUT.TXT", "OUT.TXT", "LEVEL.TXT") +
                          run_batch("FMLUKIJA.EXE SANAT.TXT", "SANAT.OUT", "SANATLVL.TXT"),
                      RUN_BOUND_S, FmPart::DEFAULT,
                      {{"LUVUT.TXT", file_bytes(INFLECTED_NUMBERS_TEXT)}, {"SANAT.TXT", file_bytes(WORD_RULES_TEXT)}});
    ASSERT_EQ(run.status, 0) << "DOSBox did not finish; see " << run.work;
    EXPECT_EQ(run.drive_file("OUT.TXT"), traced_dos_stdout_of_text(INFLECTED_NUMBERS_TEXT).bytes);
    EXPECT_EQ(run.drive_file("LEVEL.TXT"), "errorlevel 0\r\n");
    EXPECT_EQ(run.drive_file("SANAT.OUT"), traced_dos_stdout_of_text(WORD_RULES_TEXT).bytes);
    EXPECT_EQ(run.drive_file("SANATLVL.TXT"), "errorlevel 0\r\n");
}

// Each case file of tests/text/cases in a run of its own: its texts, each
// a paragraph, give the words that speak-trace text gives for them. DOSBox
// reads in real time, so a run is bounded by the traced reading's length
// and half a minute more.
std::vector<std::string> case_files() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(CASE_FILES_DIR))
        if (entry.path().extension() == ".tsv") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class DosboxCaseFile : public testing::TestWithParam<std::string> {};

TEST_P(DosboxCaseFile, ReadsItsTextsAsSpeakTraceTextDoes) {
    std::ifstream file(std::string(CASE_FILES_DIR) + "/" + GetParam() + ".tsv");
    ASSERT_TRUE(file.is_open());
    std::string text;
    for (std::string row; std::getline(file, row);)
        if (!row.empty() && row[0] != '#') text += row.substr(0, row.find('\t')) + "\r\n\r\n";
    const std::string path = testing::TempDir() + "dosbox_case_" + GetParam() + ".txt";
    std::ofstream(path, std::ios::binary) << text;
    const TracedStdout traced = traced_dos_stdout_of_text(path);
    ASSERT_FALSE(traced.ms.empty()) << GetParam();
    const DosboxRun run =
        run_in_dosbox("case_" + GetParam(), "@echo off\n" + run_batch("FMLUKIJA.EXE CASES.TXT", "OUT.TXT", "LEVEL.TXT"),
                      static_cast<int>(traced.ms.back() / 1000 + 30), FmPart::DEFAULT, {{"CASES.TXT", text}});
    ASSERT_EQ(run.status, 0) << "DOSBox did not finish; see " << run.work;
    EXPECT_EQ(run.drive_file("OUT.TXT"), traced.bytes);
    EXPECT_EQ(run.drive_file("LEVEL.TXT"), "errorlevel 0\r\n");
}

INSTANTIATE_TEST_SUITE_P(Classes, DosboxCaseFile, testing::ValuesIn(case_files()),
                         [](const testing::TestParamInfo<std::string>& file) { return file.param; });

// A file that cannot be opened, one that is no text (a program's NUL bytes,
// or mostly control bytes, as a file or as standard input), a second
// argument and an unknown option in either spelling: errorlevel 2, nothing
// read aloud, and the line that says why on standard error, handle 2, the
// screen, which a redirection of the output does not hide; none of them
// waits for the console. /? prints the usage and exits 0.
TEST(Dosbox, RefusesWhatItCannotReadAndPrintsItsUsage) {
    using namespace std::string_literals;
    const char* const refused[] = {"EIOLE.TXT",   "EIOLE\\X.TXT", "OHJELMA.EXE", "OHJAUS.TXT", "- < OHJELMA.EXE",
                                   "A.TXT B.TXT", "/Q",           "-Q",          "/",          "-?"};
    std::string batch = "@echo off\n";
    for (size_t i = 0; i < std::size(refused); ++i)
        batch += run_batch(std::string("FMLUKIJA.EXE ") + refused[i], "OUT" + std::to_string(i) + ".TXT",
                           "LEVEL" + std::to_string(i) + ".TXT");
    batch += run_batch("FMLUKIJA.EXE /?", "USAGE.TXT", "USAGELVL.TXT");
    const DosboxRun run = run_in_dosbox("cannot_open", batch, RUN_BOUND_S, FmPart::DEFAULT,
                                        {{"A.TXT", "Kala ui.\r\n"},
                                         {"B.TXT", "Lintu lensi.\r\n"},
                                         {"OHJELMA.EXE", "MZ\x90\0\x03\0\0\0Kala ui.\r\n"s},
                                         {"OHJAUS.TXT", "\x01\x02\x03\x04\x05Kala\x06\x07\x08\x0E\x0F\x10"}});
    ASSERT_EQ(run.status, 0) << "DOSBox did not finish; see " << run.work;
    for (size_t i = 0; i < std::size(refused); ++i) {
        EXPECT_EQ(run.drive_file("OUT" + std::to_string(i) + ".TXT"), "") << refused[i];
        EXPECT_EQ(run.drive_file("LEVEL" + std::to_string(i) + ".TXT"), "errorlevel 2\r\n") << refused[i];
    }
    EXPECT_EQ(run.drive_file("USAGE.TXT").substr(0, 21), "FMLUKIJA [FILE | -]\r\n");
    EXPECT_EQ(run.drive_file("USAGELVL.TXT"), "errorlevel 0\r\n");
}

// Tables in the tables' segments, the long one across their first 64 KiB
// boundary, read whole through the accessor (tests/dos/table_reader.cpp).
TEST(Dosbox, ReadsLargeTablesAcrossASegmentsBoundary) {
    const DosboxRun run = run_in_dosbox("large_tables", "@echo off\n" + run_batch("TABLES.EXE", "OUT.TXT", "LEVEL.TXT"),
                                        RUN_BOUND_S, FmPart::DEFAULT);
    ASSERT_EQ(run.status, 0) << "DOSBox did not finish; see " << run.work;
    const std::string out = run.drive_file("OUT.TXT");
    EXPECT_EQ(run.drive_file("LEVEL.TXT"), "errorlevel 0\r\n") << out;
    size_t lines = 0;
    bool crossed = false;
    for (size_t at = 0; at < out.size(); at = out.find('\n', at) + 1, ++lines) {
        ASSERT_EQ(out.compare(at + 17, 5, " ok\r\n"), 0) << out;
        crossed = crossed || (std::stoul(out.substr(at, 8), nullptr, 16) >> 16) !=
                                 (std::stoul(out.substr(at + 9, 8), nullptr, 16) >> 16);
    }
    EXPECT_EQ(lines, 3u) << out;
    EXPECT_TRUE(crossed) << out;
}

// DOSBox's own settings name the SB16's base, whose FM part is an OPL3 in
// its OPL2 mode; with BLASTER cleared the probe goes to 0x388, here with
// DOSBox's OPL2. The reading takes minutes, so the run is cut after its
// first seconds. What it wrote by then must be the start of what the
// recording platform gives, the title and the first heading at least.
// (The space carried in the syllable NEN is echoed with it; the other word
// ends go to the screen, not to the redirected output.) DOSBox logs an
// illegal write when a BIOS wait goes wrong.
struct ReadingCase {
    const char* name;
    const char* settings;
    FmPart fm;
    const char* blaster_line;  // as SET lists it, or "" for none
};

void PrintTo(const ReadingCase& c, std::ostream* out) { *out << c.name; }

class DosboxReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(DosboxReading, FindsDosboxsChipAndReadsAsTraced) {
    const ReadingCase& c = GetParam();
    const int reading_s = 15;
    const DosboxRun run = run_in_dosbox(
        c.name, std::string("@echo off\n") + c.settings + "set > ENV.TXT\n" + RUN_PROGRAM_BATCH, reading_s, c.fm);
    EXPECT_EQ(run.status, 124) << "the reading ended early; see " << run.work;
    const std::string environment = run.drive_file("ENV.TXT");
    if (*c.blaster_line != 0)
        EXPECT_NE(environment.find(c.blaster_line), std::string::npos) << environment;
    else
        EXPECT_EQ(environment.find("BLASTER"), std::string::npos) << environment;

    const std::string out = run.drive_file("OUT.TXT");
    const std::string title_and_heading = "JOONA -\r\n\r\nENSIMM\x8EINEN LUKU -\r\n";
    EXPECT_EQ(out.substr(0, title_and_heading.size()), title_and_heading) << out;
    EXPECT_EQ(out, traced_dos_stdout().bytes.substr(0, out.size()));
    EXPECT_GT(run.sound_peak(), 1000);
    EXPECT_EQ(run.log().find("Illegal"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DosboxReading,
    testing::Values(ReadingCase{"own_settings", "", FmPart::DEFAULT, "BLASTER=A220 I7 D1 H5 T6\r\n"},
                    ReadingCase{"blaster_cleared", "set BLASTER=\n", FmPart::OPL2, ""}),
    [](const testing::TestParamInfo<ReadingCase>& reading) { return std::string(reading.param.name); });

}  // namespace
