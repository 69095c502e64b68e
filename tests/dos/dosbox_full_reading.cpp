// The whole reading in DOSBox, some nine minutes: run by `make
// dos-full-test`, not by `make test`.
#include <gtest/gtest.h>

#include <string>

#include "dos/dosbox_run.h"
#include "dos/traced_stdout.h"

namespace {

// A safety bound: twice the reading's length.
const int FULL_BOUND_S = 20 * 60;

TEST(DosboxFullReading, ReadsTheWholeBookAsTracedAndExitsZero) {
    const DosboxRun run =
        run_in_dosbox("full_reading", std::string("@echo off\n") + RUN_PROGRAM_BATCH, FULL_BOUND_S, FmPart::DEFAULT);
    ASSERT_EQ(run.status, 0) << "DOSBox did not finish; see " << run.work;
    EXPECT_EQ(run.drive_file("OUT.TXT"), traced_dos_stdout().bytes);
    EXPECT_EQ(run.drive_file("LEVEL.TXT"), "errorlevel 0\r\n");
    EXPECT_GT(run.sound_peak(), 1000);
    EXPECT_EQ(run.log().find("Illegal"), std::string::npos);
}

}  // namespace
