#include <gtest/gtest.h>

#include <string>

#include "dos/dosbox_run.h"

namespace {

// A safety bound only: each of these runs takes DOSBox a second or two.
const int RUN_BOUND_S = 60;

// BLASTERX stands before BLASTER in the environment block: the lookup must
// match the whole name.
TEST(Dosbox, ReportsAMissingChipAndExits255) {
    const DosboxRun run = run_in_dosbox(
        "missing_chip", std::string("@echo off\nset BLASTER=\nset BLASTERX=A220\nset BLASTER=A240\n") + RUN_PROGRAM_BATCH,
        RUN_BOUND_S, false);
    ASSERT_EQ(run.status, 0) << "DOSBox did not finish; see " << run.work;
    EXPECT_EQ(run.drive_file("OUT.TXT"), "OPL2 not detected at 0x240\r\n");
    EXPECT_EQ(run.drive_file("LEVEL.TXT"), "errorlevel 255\r\n");
}

// DOSBox's own settings name the SB16's base, whose FM part is an OPL3 in
// its OPL2 mode; with BLASTER cleared the probe goes to 0x388, here with
// DOSBox's OPL2. The reading takes minutes, so the run is cut after its
// first seconds: the title and the first heading are on the screen by then.
TEST(Dosbox, FindsDosboxsChipAndReads) {
    struct Case {
        const char* name;
        const char* settings;
        bool opl2;
        const char* blaster_line;  // as SET lists it, or "" for none
    };
    const int reading_s = 15;
    for (const Case& c : {Case{"own_settings", "", false, "BLASTER=A220 I7 D1 H5 T6\r\n"},
                          Case{"blaster_cleared", "set BLASTER=\n", true, ""}}) {
        const DosboxRun run = run_in_dosbox(
            c.name, std::string("@echo off\n") + c.settings + "set > ENV.TXT\n" + RUN_PROGRAM_BATCH, reading_s, c.opl2);
        EXPECT_EQ(run.status, 124) << c.name << ": the reading ended early; see " << run.work;
        const std::string environment = run.drive_file("ENV.TXT");
        if (*c.blaster_line != 0)
            EXPECT_NE(environment.find(c.blaster_line), std::string::npos) << c.name << ": " << environment;
        else
            EXPECT_EQ(environment.find("BLASTER"), std::string::npos) << c.name << ": " << environment;
        const std::string out = run.drive_file("OUT.TXT");
        // As the host prints it. The space carried in the syllable NEN is
        // echoed with it; the other word ends go to the screen, not to the
        // redirected output.
        const std::string title_and_heading = "JOONA -\r\n\r\nENSIMM\x8EINEN LUKU -\r\n";
        EXPECT_EQ(out.substr(0, title_and_heading.size()), title_and_heading) << c.name << ": " << out;
        EXPECT_GT(run.sound_peak(), 1000) << c.name;
    }
}

}  // namespace
