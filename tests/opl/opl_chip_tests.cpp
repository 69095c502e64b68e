/*
 * Checks the chip probe, the single register write and the reset by running them on a recording
 * platform and comparing the port accesses they leave. The verdict and the base port live in the
 * globals opl_present and opl_port, which opl_detect sets and later writes depend on. So a test
 * calls reset_recording first and only then scripts the chip's answers or sets those globals.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "opl/opl_chip.h"
#include "platform/recording/recording_platform.h"

namespace {

using Writes = std::vector<std::pair<uint8_t, uint8_t>>;

// One opl_write in the form port_signature gives it: the register number, six reads of the same
// port, the value, then 35 reads of the next port. The reads give the chip time to take each byte.
const std::string ONE_WRITE_AT_388 = "w388 r388x6 w389 r389x35";

struct ProbeCase {
    uint8_t before_wait;
    uint8_t after_wait;
    // The expected verdict follows from the top three bits: 0x1F & 0xE0 is 0 and 0xDF & 0xE0 is
    // 0xC0, so that pair passes, while 0xE0 keeps all three bits and fails.
    int16_t present;
};

class ProbeTest : public testing::TestWithParam<ProbeCase> {};

// Only bits 7-5 count: clear before the wait, IRQ and timer 1 (not timer 2)
// after it.
TEST_P(ProbeTest, ChipIsPresentOnlyForTheTimerOneAnswer) {
    reset_recording();
    recording.status_before_wait = GetParam().before_wait;
    recording.status_after_wait = GetParam().after_wait;
    EXPECT_EQ(opl_detect(0), GetParam().present);
    EXPECT_EQ(opl_present, GetParam().present);
    // The same six writes whatever the answers, the timer stopped at the end.
    EXPECT_EQ(register_writes(),
              (Writes{{0x04, 0x60}, {0x04, 0x80}, {0x02, 0xFF}, {0x04, 0x21}, {0x04, 0x60}, {0x04, 0x80}}));
    // The order matters: flags cleared, first status read, timer started, wait (p0), second read.
    // The last two writes go out even when the answers are wrong, so a failed verdict must not
    // hold them back.
    const std::string w = ONE_WRITE_AT_388;
    EXPECT_EQ(port_signature(), w + " " + w + " r388 " + w + " " + w + " p0 r388 " + w + " " + w);
}

INSTANTIATE_TEST_SUITE_P(StatusAnswers, ProbeTest,
                         testing::Values(ProbeCase{0x00, 0xC0, 1}, ProbeCase{0x1F, 0xDF, 1},  // low bits ignored
                                         ProbeCase{0x20, 0xC0, 0}, ProbeCase{0x40, 0xC0, 0}, ProbeCase{0x80, 0xC0, 0},
                                         ProbeCase{0x00, 0xE0, 0},  // timer 2 flag too
                                         ProbeCase{0x00, 0x80, 0}, ProbeCase{0x00, 0x40, 0}, ProbeCase{0x00, 0x00, 0},
                                         ProbeCase{0xFF, 0xFF, 0}));  // empty bus

struct PortCase {
    // Signed: a positive value is probed as given, even 0x10, while zero and negatives fall back
    // to 0x388.
    int16_t blaster;
    bool answers;
    uint16_t port;
    const char* status;
};

class PortChoiceTest : public testing::TestWithParam<PortCase> {};

TEST_P(PortChoiceTest, ProbesTheBlasterPortOrTheDefault) {
    reset_recording();
    script_chip(GetParam().answers);
    opl_detect(GetParam().blaster);
    EXPECT_EQ(opl_port, GetParam().port);
    EXPECT_STREQ(status_text, GetParam().status);
    for (const RecordedPortAccess& access : recording.ports) {
        // The wait is recorded among the port accesses but has no port to compare.
        if (access.kind == 'p') continue;
        EXPECT_TRUE(access.port == opl_port || access.port == opl_port + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Ports, PortChoiceTest,
                         testing::Values(PortCase{0, false, 0x388, "OPL2 not detected at 0x388"},
                                         PortCase{0, true, 0x388, "OPL2 was detected at 0x388"},
                                         PortCase{0x220, true, 0x220, "OPL2 was detected at 0x220"},
                                         PortCase{0x240, false, 0x240, "OPL2 not detected at 0x240"},  // not retried
                                         PortCase{0x2A0, false, 0x2A0, "OPL2 not detected at 0x2A0"},
                                         PortCase{0x10, false, 0x10, "OPL2 not detected at 0x10"},
                                         PortCase{0x7FFF, false, 0x7FFF, "OPL2 not detected at 0x7FFF"},
                                         PortCase{-32768, false, 0x388, "OPL2 not detected at 0x388"},
                                         PortCase{-1, false, 0x388, "OPL2 not detected at 0x388"}));

TEST(OplWrite, SendsLowBytesWithRecoveryReads) {
    reset_recording();
    opl_port = 0x220;
    // Both arguments are wider than a byte: 0x1A5 must go out as 0xA5 and 0x1FF as 0xFF.
    opl_write(0x1A5, 0x1FF);
    EXPECT_EQ(register_writes(), (Writes{{0xA5, 0xFF}}));
    EXPECT_EQ(port_signature(), "w220 r220x6 w221 r221x35");
    EXPECT_EQ(recording.ports[0].value, 0xA5);
    // Entries are recorded singly: 0 is the register write, 1 to 6 are its reads, and 7 is the
    // value.
    EXPECT_EQ(recording.ports[7].value, 0xFF);
}

TEST(OplWrite, NothingReachesAPortWithoutAChip) {
    reset_recording();
    opl_port = 0x388;
    opl_present = 0;
    opl_write(0x20, 0x01);
    EXPECT_TRUE(recording.ports.empty());
}

TEST(OplReset, ClearsRegisters00ToF3InOrder) {
    reset_recording();
    opl_port = 0x388;
    EXPECT_EQ(opl_reset(), 1);
    Writes expected;
    for (int reg = 0; reg <= 0xF3; ++reg) expected.emplace_back(reg, 0);
    EXPECT_EQ(register_writes(), expected);
    std::string signature;
    // 0x00 to 0xF3 makes 244 registers, joined by single spaces as port_signature does.
    for (int i = 0; i < 244; ++i) signature += (i ? " " : "") + ONE_WRITE_AT_388;
    EXPECT_EQ(port_signature(), signature);
}

TEST(OplReset, AfterAFailedProbeTouchesNoPort) {
    reset_recording();
    script_chip(false);
    opl_detect(0);
    // The failed probe has left its own six writes, which would hide whether the reset adds more.
    recording.ports.clear();
    EXPECT_EQ(opl_reset(), 0);
    EXPECT_TRUE(recording.ports.empty());
}

}  // namespace
