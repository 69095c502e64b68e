/*
 * Carries port reads and writes to the real bus, each passing first through a check that claims
 * one FM address port and its data port on first use. The claimed address is the only state kept,
 * and zero means nothing is claimed yet. Silencing and the timed register writes go straight to
 * that pair, so they depend on an earlier successful claim.
 */
#include "platform/host/hardware_ports.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include <sys/io.h>

#include "seam/ym3812.h"

namespace {

// Address ports alone pass: 0x228 does, as base 0x220 plus 8, but the data port 0x221 does not.
bool is_fm_address_port(uint16_t port) {
    if (port == ADLIB_PORT) return true;
    for (uint16_t base = FIRST_BLASTER_BASE; base <= LAST_BLASTER_BASE; base += BLASTER_BASE_STEP)
        if (port == base || port == base + BLASTER_FM_MIRROR) return true;
    return false;
}

std::string hex(uint16_t port) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%X", port);
    return text;
}

// Root alone may have ports; a kernel built without ioperm gives them to
// no one.
std::string denial(int error) {
    const std::string reason = std::strerror(error);
    if (error == EPERM) return reason + " (run as root)";
    if (error == ENOSYS) return reason + " (this kernel has no ioperm)";
    return reason;
}

}  // namespace

uint8_t HardwarePorts::read(uint16_t port) {
    claim(port);
    return inb(port);
}

void HardwarePorts::write(uint16_t port, uint8_t value) {
    claim(port);
    outb(value, port);
}

void HardwarePorts::claim(uint16_t port) {
    if (address_port_ != 0 && (port == address_port_ || port == address_port_ + 1)) return;
    // After a grant even another valid FM address is refused, so one object never drives two
    // cards.
    if (address_port_ != 0 || !is_fm_address_port(port))
        throw PortError("--ports: " + hex(port) + " is not a sound card's FM port (" + hex(ADLIB_PORT) + "; " +
                        hex(FIRST_BLASTER_BASE) + "-" + hex(LAST_BLASTER_BASE) + " in steps of " +
                        hex(BLASTER_BASE_STEP) + ", or " + std::to_string(BLASTER_FM_MIRROR) + " above)");
    if (ioperm(port, 2, 1) != 0)
        throw PortError("--ports: no access to ports " + hex(port) + "-" + hex(port + 1) + ": " + denial(errno));
    // Set only once ioperm has succeeded, so a denied claim leaves the next access to try again.
    address_port_ = port;
}

void HardwarePorts::silence() {
    if (address_port_ == 0) return;
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
        // Zero clears the key-on bit along with the block and the high F-number bits.
        write_register(static_cast<uint8_t>(REG_KEY_BLOCK_FNUM + channel), 0);
        write_register(static_cast<uint8_t>(REG_FNUM_LOW + channel), 0);
    }
}

// The chip's recovery times, waited out in real time.
void HardwarePorts::write_register(uint8_t reg, uint8_t value) {
    outb(reg, address_port_);
    wait_real_ns(ADDRESS_RECOVERY_NS);
    outb(value, address_port_ + 1);
    wait_real_ns(DATA_RECOVERY_NS);
}

void wait_real_ns(uint64_t ns) {
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    // The sum may pass one second: 999,999,000 + 3,300 carries 1 s and leaves 2,300 ns.
    const uint64_t nanoseconds = static_cast<uint64_t>(deadline.tv_nsec) + ns;
    deadline.tv_sec += static_cast<time_t>(nanoseconds / 1000000000u);
    deadline.tv_nsec = static_cast<long>(nanoseconds % 1000000000u);
    // The deadline is absolute, so resuming after a signal does not lengthen the wait.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}
