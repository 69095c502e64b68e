// The card in the machine without its ports: what can be checked without
// reaching one.
#include <chrono>
#include <csignal>

#include <gtest/gtest.h>
#include <sys/time.h>

#include "platform/host/hardware_ports.h"

namespace {

// The probe's wait must outlast timer 1's 80 us tick on the real chip, even
// when signals cut the sleep short again and again.
TEST(HardwarePorts, ARealWaitLastsThroughSignals) {
    struct sigaction tick {};
    tick.sa_handler = [](int) {};
    struct sigaction before {};
    ::sigaction(SIGALRM, &tick, &before);
    const itimerval every_ms{{0, 1000}, {0, 1000}};
    ::setitimer(ITIMER_REAL, &every_ms, nullptr);
    const auto start = std::chrono::steady_clock::now();
    wait_real_ns(50000000);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const itimerval off{};
    ::setitimer(ITIMER_REAL, &off, nullptr);
    ::sigaction(SIGALRM, &before, nullptr);
    EXPECT_GE(elapsed, std::chrono::milliseconds(50));
}

}  // namespace
