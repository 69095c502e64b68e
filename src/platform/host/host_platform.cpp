#include "platform/host/host_platform.h"

#include <cstdlib>
#include <thread>

#include "platform/platform.h"

HostSession* host_session = nullptr;

namespace {

// Longer than one 80 us tick of timer 1, as the probe's counted loop is on
// any PC that has such a card.
const uint64_t PROBE_WAIT_NS = 100000;

}  // namespace

void port_write(uint16_t port, uint8_t value) { host_session->card.write(port, value); }

uint8_t port_read(uint16_t port) { return host_session->card.read(port); }

const char* env_lookup(const char* name) { return std::getenv(name); }

void stdout_write(const char* bytes, size_t count) { host_session->console.write_stdout(bytes, count); }

void console_put(char c) { host_session->console.put_direct(c); }

int key_waiting() { return host_session->console.key_waiting() ? 1 : 0; }

void key_read() { host_session->console.read_key(); }

void wait_ms(uint16_t wait_ms) {
    HostSession& session = *host_session;
    session.card.advance_ns(uint64_t{wait_ms} * 1000000u);
    if (session.real_time)
        std::this_thread::sleep_until(session.started + std::chrono::nanoseconds(session.card.clock_ns()));
}

void probe_wait() { host_session->card.advance_ns(PROBE_WAIT_NS); }
