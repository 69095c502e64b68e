/*
 * Brings the chip to a known state, then sounds channel 0 through a fixed table of register
 * writes.
 */
#include "host/test_chip.h"

#include <gtest/gtest.h>

#include "opl/opl_chip.h"
#include "platform/host/host_platform.h"

void start_chip(HostSession& session) {
    // Only the address is kept, so the session must outlive later chip accesses.
    host_session = &session;
    EXPECT_EQ(opl_detect(0), 1);
    opl_reset();
}

void program_test_instrument(uint8_t carrier_wave) {
    const uint8_t writes[][2] = {{0x20, 0x01}, {0x23, 0x01},         {0x40, 0x3F}, {0x43, 0x00},
                                 {0x60, 0xF0}, {0x63, 0xF0},         {0x80, 0x00}, {0x83, 0x00},
                                 {0xE0, 0x00}, {0xE3, carrier_wave}, {0xC0, 0x00}};
    for (const auto& write : writes) opl_write(write[0], write[1]);
}
