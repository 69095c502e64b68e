#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/host/console.h"
#include "platform/host/signals.h"

namespace {

using Clock = std::chrono::steady_clock;

struct SleepTimes {
    double signal_ms = -1;  // just before the signal was raised, from the start of the sleep
    double end_ms = -1;     // when the sleep returned
};

// A sleep of 3 s, and an ending signal that another thread takes 100 ms in:
// it is noted, but the sleeping thread's own sleep runs on uninterrupted, as
// it does for a signal that comes just before the sleep begins. Run in a
// child, whose handlers and noted signal are its own.
SleepTimes sleep_past_a_signal_on_another_thread() {
    int times_pipe[2];
    if (::pipe(times_pipe) != 0) std::abort();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(::open("/dev/null", O_RDONLY), STDIN_FILENO);  // the console leaves the terminal alone
        HostConsole console;
        catch_signals(console);
        const Clock::time_point start = Clock::now();
        SleepTimes times;
        std::thread other([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            times.signal_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            std::raise(SIGTERM);  // to this thread alone
        });
        sleep_ns(3000000000u);
        times.end_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        other.join();
        const bool sent = ::write(times_pipe[1], &times, sizeof times) == sizeof times;
        ::_exit(sent ? 0 : 1);
    }
    ::close(times_pipe[1]);
    SleepTimes times;
    if (::read(times_pipe[0], &times, sizeof times) != sizeof times) times = {};
    ::close(times_pipe[0]);
    ::waitpid(pid, nullptr, 0);
    return times;
}

// The sleep checks for a noted signal between short steps. The bound is
// generous for a loaded machine; a step of a second would miss it by far.
TEST(Signals, ASleepEndsSoonAfterASignalThatDoesNotInterruptIt) {
    const SleepTimes times = sleep_past_a_signal_on_another_thread();
    ASSERT_GE(times.signal_ms, 0) << "the child did not report";
    EXPECT_GE(times.end_ms, times.signal_ms) << "the sleep ended before the signal";
    EXPECT_LT(times.end_ms - times.signal_ms, 300) << "signal at " << times.signal_ms << " ms";
}

}  // namespace
