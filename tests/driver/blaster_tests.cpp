#include <string>

#include <gtest/gtest.h>

#include "driver/blaster.h"
#include "platform/recording/recording_platform.h"

namespace {

struct BlasterCase {
    const char* value;
    int16_t port;
};

class BlasterTest : public testing::TestWithParam<BlasterCase> {};

// Lower case refused, a port past 0x7FFF negative, saturation at 32 bits:
// odd as some of these look, they are the settings rules' own.
TEST_P(BlasterTest, TakesThePortOfTheLastAToken) {
    reset_recording();
    recording.environment["BLASTER"] = GetParam().value;
    read_blaster_settings();
    EXPECT_EQ(blaster_port, GetParam().port) << '"' << GetParam().value << '"';
}

INSTANTIATE_TEST_SUITE_P(Values, BlasterTest,
                         testing::Values(BlasterCase{"A220 I5 D1 H5 P330 T6", 0x220},  //
                                         BlasterCase{"I5 A240", 0x240},                // other tokens first
                                         BlasterCase{"a220", 0},                       // lower case is no A token
                                         BlasterCase{"A0x240", 0x240},                 // prefix accepted
                                         BlasterCase{"A0X240", 0x240},                 //
                                         BlasterCase{"A", 0},                          // no digits
                                         BlasterCase{"A0x", 0},                        // a prefix without digits
                                         BlasterCase{"", 0},                           //
                                         BlasterCase{"A 220", 0x220},                  // blank skipped by the number
                                         BlasterCase{"I5 D1 A 0x220", 0x220},          //
                                         BlasterCase{"A8000", -32768},                 // negative: default port later
                                         BlasterCase{"A220 A388", 0x388},              // the later token wins
                                         BlasterCase{"A-1", -1},                       //
                                         BlasterCase{"A+220", 0x220},                  //
                                         BlasterCase{"A2a0", 0x2A0},                   //
                                         BlasterCase{"A123456789", -1},                // saturates at 0x7FFFFFFF
                                         BlasterCase{"A-123456789", 0},                // saturates at -0x80000000
                                         BlasterCase{"A7FFFFFFFF0220", -1},            // far past 32 bits
                                         BlasterCase{"I5  A220", 0x220},               // two spaces: an empty token
                                         BlasterCase{"T6 IA220 DA300", 0},             // only a token's first letter
                                         BlasterCase{"A220\tI5", 0x220}));             // a tab ends the number

TEST(Blaster, UnsetVariableLeavesThePortAtZero) {
    reset_recording();
    read_blaster_settings();
    EXPECT_EQ(blaster_port, 0);
}

TEST(Blaster, LongValueIsWalkedToItsEnd) {
    reset_recording();
    std::string value = "A220";
    while (value.size() < 4000) value += " I5 D1";
    recording.environment["BLASTER"] = value + " A2C0";
    read_blaster_settings();
    EXPECT_EQ(blaster_port, 0x2C0);
}

}  // namespace
