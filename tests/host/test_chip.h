// The core on a host session, for the tests that drive the chip directly.
#ifndef FM_LUKIJA_TEST_CHIP_H
#define FM_LUKIJA_TEST_CHIP_H

#include <cstdint>

#include "platform/host/host_session.h"

// Makes the session the seam's, then probes the chip at 0x388 and resets it,
// as the entry does before the reading.
void start_chip(HostSession& session);

// Both operators multiple 1, no attack or decay time, the modulator at total
// level 63 (no modulation) and the carrier at full level: channel 0 sounds a
// plain sine at the note's frequency, or the carrier's wave select where the
// chip plays it.
void program_test_instrument(uint8_t carrier_wave = 0);

#endif
