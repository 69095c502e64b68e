// The sound card in the machine (--ports): the core's port operations reach
// a real AdLib or Sound Blaster with IN and OUT, on Linux on x86, instead of
// the emulated card. The kernel grants a process I/O ports with ioperm, to
// root alone. The port comes from BLASTER, which anyone can set, so only the
// FM ports of such a card are asked for: an address port (0x388, or a Sound
// Blaster's base, 0x210-0x280 in steps of 0x10, or 8 above it) at the first
// access, and then that one and the data port after it. Any other port is
// refused before anything reaches the bus.
#ifndef FM_LUKIJA_HARDWARE_PORTS_H
#define FM_LUKIJA_HARDWARE_PORTS_H

#include <cstdint>

#include "platform/host/host_error.h"

class HardwarePorts {
public:
    // Both throw PortError for a port refused or denied.
    uint8_t read(uint16_t port);
    void write(uint16_t port, uint8_t value);

    // Keys every channel off at F-number 0, for a reading that ends in the
    // middle of a note: a real chip holds it after the program has gone.
    // Nothing before the first access.
    void silence();

private:
    void claim(uint16_t port);
    void write_register(uint8_t reg, uint8_t value);

    uint16_t address_port_ = 0;  // the card's, once granted
};

// A port refused or denied; the message says which and why.
class PortError : public HostError {
public:
    using HostError::HostError;
};

// Blocks for at least ns of real time, whatever signals arrive.
void wait_real_ns(uint64_t ns);

#endif
