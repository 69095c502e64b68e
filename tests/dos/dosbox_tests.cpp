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
// DOSBox's OPL2.
TEST(Dosbox, FindsDosboxsChip) {
    struct Case {
        const char* name;
        const char* settings;
        bool opl2;
        const char* blaster_line;  // as SET lists it, or "" for none
    };
    for (const Case& c : {Case{"own_settings", "", false, "BLASTER=A220 I7 D1 H5 T6\r\n"},
                          Case{"blaster_cleared", "set BLASTER=\n", true, ""}}) {
        const DosboxRun run = run_in_dosbox(
            c.name, std::string("@echo off\n") + c.settings + "set > ENV.TXT\n" + RUN_PROGRAM_BATCH, RUN_BOUND_S, c.opl2);
        ASSERT_EQ(run.status, 0) << c.name << ": DOSBox did not finish; see " << run.work;
        const std::string environment = run.drive_file("ENV.TXT");
        if (*c.blaster_line != 0)
            EXPECT_NE(environment.find(c.blaster_line), std::string::npos) << c.name << ": " << environment;
        else
            EXPECT_EQ(environment.find("BLASTER"), std::string::npos) << c.name << ": " << environment;
        EXPECT_EQ(run.drive_file("OUT.TXT"), "") << c.name;
        EXPECT_EQ(run.drive_file("LEVEL.TXT"), "errorlevel 0\r\n") << c.name;
    }
}

}  // namespace
