#include <gtest/gtest.h>

#include "host/run_program.h"

namespace {

TEST(Program, ReportsAMissingChipAndExits255) {
    struct Case {
        const char* blaster;
        const char* line;
    };
    for (const Case& c : {Case{"A240", "OPL2 not detected at 0x240\n"}, Case{"A2a0 I5", "OPL2 not detected at 0x2A0\n"},
                          Case{"A300", "OPL2 not detected at 0x300\n"}}) {
        const ProgramResult result = run_program({}, {{"BLASTER", c.blaster}});
        EXPECT_EQ(result.out, c.line) << c.blaster;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.status, 255);
    }
}

}  // namespace
