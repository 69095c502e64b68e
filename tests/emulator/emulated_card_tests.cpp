#include <gtest/gtest.h>

#include "emulator/emulated_card.h"
#include "opl/opl_chip.h"
#include "platform/host/host_platform.h"

namespace {

// Register writes straight to the card, as opl_write makes them.
void write_register(EmulatedCard& card, uint8_t reg, uint8_t value, uint16_t port = 0x388) {
    card.write(port, reg);
    card.write(static_cast<uint16_t>(port + 1), value);
}

// The whole status byte: bit 7 IRQ, 6 timer 1, 5 timer 2; bits 2-1 read 1
// on a YM3812 (0 on an OPL3), the rest 0.
uint8_t status(EmulatedCard& card) { return card.read(0x388); }

TEST(EmulatedCard, ProbeFindsTheChipOnlyWhereACardDecodes) {
    struct Case {
        int16_t blaster;
        int16_t present;
    };
    for (const Case& c : {Case{0, 1}, Case{0x220, 1}, Case{0x228, 1}, Case{0x240, 0}, Case{0x388 + 2, 0}}) {
        HostSession session;
        // The probe reaches the card through this global, so it is set before opl_detect and
        // cleared before the session goes out of scope. A new session per case keeps timer state
        // from carrying over.
        host_session = &session;
        EXPECT_EQ(opl_detect(c.blaster), c.present) << std::hex << c.blaster;
        host_session = nullptr;
    }
}

TEST(EmulatedCard, EmptyBusFloats) {
    EmulatedCard card;
    EXPECT_EQ(card.read(0x240), 0xFF);
    write_register(card, 0x20, 0x11, 0x240);
    EXPECT_EQ(card.reg(0x20), 0x00);
    write_register(card, 0x20, 0x11, 0x228);  // the Sound Blaster's second FM port pair
    EXPECT_EQ(card.reg(0x20), 0x11);
}

TEST(EmulatedCard, TimerOneOverflowsAfterItsTicks) {
    EmulatedCard card;
    // The timer counts up from its preset and overflows past 0xFF: 256 - 0xFE = 2 ticks, or 160
    // us. The flag must be down at 150 us and up at 170.
    write_register(card, 0x02, 0xFE);  // two ticks of 80 us
    write_register(card, 0x04, 0x21);
    card.advance_ns(150000);
    EXPECT_EQ(status(card), 0b0000'0110);
    card.advance_ns(20000);
    EXPECT_EQ(status(card), 0b1100'0110);
    write_register(card, 0x04, 0x80);
    EXPECT_EQ(status(card), 0b0000'0110);
}

TEST(EmulatedCard, TimerTwoTicksEvery320Microseconds) {
    EmulatedCard card;
    write_register(card, 0x03, 0xFF);
    write_register(card, 0x04, 0x42);  // timer 1 masked, timer 2 started
    card.advance_ns(300000);
    EXPECT_EQ(status(card), 0b0000'0110);
    card.advance_ns(30000);
    EXPECT_EQ(status(card), 0b1010'0110);
}

TEST(EmulatedCard, MaskedTimerSetsNoFlag) {
    EmulatedCard card;
    write_register(card, 0x02, 0xFF);
    // Bit 0 starts timer 1 and bit 6 masks it, so it runs through many 80 us periods without a
    // flag.
    write_register(card, 0x04, 0x41);
    card.advance_ns(1000000);
    EXPECT_EQ(status(card), 0b0000'0110);
}

TEST(EmulatedCard, ResetBitClearsFlagsButKeepsTheTimerRunning) {
    EmulatedCard card;
    write_register(card, 0x02, 0xFF);
    write_register(card, 0x04, 0x01);
    card.advance_ns(100000);
    EXPECT_EQ(status(card), 0b1100'0110);
    // With bit 7 set the other bits are ignored, so the clear start bit does not stop the timer.
    write_register(card, 0x04, 0x80);
    EXPECT_EQ(status(card), 0b0000'0110);
    card.advance_ns(80000);
    EXPECT_EQ(status(card), 0b1100'0110);  // it reloaded its preset and overflowed again
}

TEST(EmulatedCard, StoppedTimerNeverOverflows) {
    EmulatedCard card;
    write_register(card, 0x02, 0xFF);
    write_register(card, 0x04, 0x60);
    card.advance_ns(1000000);
    EXPECT_EQ(status(card), 0b0000'0110);
}

// The sample a time falls in, exact where ns x rate passes 64 bits: the
// card's 49716 Hz wraps there at 103.07 hours, VGM's 44100 Hz at 116.2.
TEST(EmulatedCard, SampleClockIsExactAtAnyLength) {
    const uint64_t HOUR_NS = 3600 * NS_PER_SECOND;
    for (uint64_t rate_hz : {uint64_t{SAMPLE_RATE_HZ}, uint64_t{44100}}) {
        const uint64_t wrap_ns = UINT64_MAX / rate_hz;
        for (uint64_t ns : {uint64_t{0}, NS_PER_SECOND - 1, 24 * HOUR_NS + 1, wrap_ns, wrap_ns + 1, 110 * HOUR_NS,
                            10000 * HOUR_NS + 999999999, UINT64_MAX}) {
            const auto exact = static_cast<uint64_t>(static_cast<unsigned __int128>(ns) * rate_hz / NS_PER_SECOND);
            EXPECT_EQ(sample_period_at(ns, rate_hz), exact) << rate_hz << " Hz at " << ns << " ns";
        }
    }
    EmulatedCard card;
    card.advance_ns(10000 * HOUR_NS);
    EXPECT_EQ(card.clock_sample(), 10000ull * 3600 * SAMPLE_RATE_HZ);
}

TEST(EmulatedCard, BusAccessesAdvanceTheClock) {
    EmulatedCard card;
    for (int i = 0; i < 35; ++i) card.read(0x389);
    EXPECT_GE(card.clock_ns(), 23000u);
}

}  // namespace
