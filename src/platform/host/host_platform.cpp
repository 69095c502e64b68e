#include "platform/host/host_platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host/program_exit.h"
#include "platform/host/signals.h"
#include "seam/large_table.h"
#include "seam/platform.h"
#include "seam/ym3812.h"

HostSession* host_session = nullptr;

namespace {

// h:mm:ss.s of the card's clock.
std::string reading_time(uint64_t ns) {
    const uint64_t tenths = ns / 100000000;
    char text[40];
    std::snprintf(text, sizeof text, "%llu:%02u:%02u.%u", static_cast<unsigned long long>(tenths / 36000),
                  static_cast<unsigned>(tenths / 600 % 60), static_cast<unsigned>(tenths / 10 % 60),
                  static_cast<unsigned>(tenths % 10));
    return text;
}

// A signal before the reading begins leaves every file as it was; one that
// ends a render says how far it came, which its files then hold.
[[noreturn, gnu::cold]] void end_for_signal() {
    HostSession& session = *host_session;
    const bool render = session.reading_begun() && !session.live();
    std::vector<std::string> errors = session.close(Ending::abandoned);
    if (render)
        errors.insert(errors.begin(), std::string("SIG") + sigabbrev_np(caught_signal()) + " at " +
                                          reading_time(session.card.clock_ns()) +
                                          " of the reading, where the files end");
    end_program(errors);
}

// Every call of the seam is a safe point: the core holds no state that an
// ending signal, a failed sink or a refused port must see through, so the
// program ends here with its outputs complete and the terminal restored.
// Nothing is thrown into the core. The way through is kept short: an
// opl_write makes 43 calls.
template <typename Operation>
auto at_safe_point(Operation operation) {
    if (caught_signal() != 0) end_for_signal();
    try {
        return operation();
    } catch (const HostError& error) {
        end_program_for(error.what(), *host_session);
    }
}

[[gnu::noinline]] uint8_t port_read_the_long_way(uint16_t port) {
    return at_safe_point([&] { return host_session->port_read(port); });
}

}  // namespace

void port_write(uint16_t port, uint8_t value) {
    at_safe_point([&] { host_session->port_write(port, value); });
}

// The emulated card's status reads, 41 for every register write, go the
// short way: they throw nothing, so no handler is set up around them, and a
// read costs a few instructions where it cost a call's frame too.
uint8_t port_read(uint16_t port) {
    HostSession& session = *host_session;
    if (caught_signal() == 0 && !session.on_hardware()) return session.card.read(port);
    return port_read_the_long_way(port);
}

const char* env_lookup(const char* name) { return std::getenv(name); }

void stdout_write(const char* bytes, size_t count) {
    at_safe_point([&] { host_session->console.write_stdout(bytes, count); });
}

void console_put(char c) {
    at_safe_point([&] { host_session->console.put_direct(c); });
}

// A key waiting stops a reading that is heard live; the console has none
// for a render.
int key_waiting() {
    return at_safe_point([&] {
        if (!host_session->console.key_waiting()) return 0;
        host_session->fade_out_voice();
        return 1;
    });
}

void key_read() {
    at_safe_point([&] { host_session->console.read_key(); });
}

void wait_ms(uint16_t wait_ms) {
    at_safe_point([&] { host_session->wait(scaled_wait_ns(wait_ms, host_session->rate_percent)); });
}

void probe_wait() {
    at_safe_point([&] { host_session->probe_wait(PROBE_WAIT_NS); });
}

size_t text_read(char* buffer, size_t size) {
    return at_safe_point([&] {
        HostSession& session = *host_session;
        return session.text ? session.text->read(buffer, size, session.console.keys_fd()) : 0;
    });
}

int text_would_wait() {
    return at_safe_point([&] { return host_session->text && host_session->text->would_wait() ? 1 : 0; });
}

uint8_t large_table_byte(const uint8_t* table, uint32_t index) { return table[index]; }
