// A live reading through the real binary, with SDL's disk driver as its
// audio device: the device writes what it takes into a FIFO, and each byte of
// the echo is matched with how much the device had written when it came.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/book_trace.h"
#include "host/run_program.h"
#include "host/scratch.h"
#include "seam/ym3812.h"

namespace {

using Clock = std::chrono::steady_clock;

struct LiveRun {
    std::string out;                   // standard output
    std::vector<size_t> device_bytes;  // for each byte of it, what the device had written when it came
};

// Runs the program for span_s, then ends it with SIGTERM.
LiveRun run_live(const std::string& fifo, double span_s) {
    LiveRun run;
    const int device = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // before SDL opens it to write
    int out_pipe[2];
    if (device < 0 || ::pipe(out_pipe) != 0) std::abort();
    ProgramCommand command({}, disk_audio(fifo));
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();  // no controlling terminal: the whole echo goes to standard output
        ::close(device);
        ::dup2(::open("/dev/null", O_RDWR), STDIN_FILENO);
        ::dup2(out_pipe[1], STDOUT_FILENO);
        command.exec();
    }
    ::close(out_pipe[1]);
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(static_cast<long>(span_s * 1000));
    size_t device_bytes = 0;
    int ending = SIGTERM;
    char buffer[1 << 16];
    for (bool out_open = true; out_open;) {
        if (ending != 0 && Clock::now() > end) {
            ::kill(pid, ending);
            ending = ending == SIGTERM ? SIGKILL : 0;  // a second later, if it has not ended
            end += std::chrono::seconds(1);
        }
        pollfd fds[] = {{device, POLLIN, 0}, {out_pipe[0], POLLIN, 0}};
        ::poll(fds, 2, 10);
        // The device first, so that what it wrote by the time an echo came
        // is counted before the echo.
        for (ssize_t n; (n = ::read(device, buffer, sizeof buffer)) > 0;) device_bytes += static_cast<size_t>(n);
        if (fds[1].revents & POLLIN) {
            const ssize_t n = ::read(out_pipe[0], buffer, sizeof buffer);
            run.out.append(buffer, static_cast<size_t>(std::max<ssize_t>(n, 0)));
            run.device_bytes.resize(run.out.size(), device_bytes);
            out_open = n > 0;
        } else if (fds[1].revents & POLLHUP) {
            out_open = false;
        }
    }
    ::close(device);
    ::close(out_pipe[0]);
    ::waitpid(pid, nullptr, 0);
    return run;
}

// The program leaves about 30 ms in the device's queue after each wait, so
// that each letter shows when the device has taken all the audio before it
// but about that much; stdio holds the disk driver's writes back by up to 41 ms more, and a
// healthy run's median is some 30 ms. A tenfold backlog would put the echo
// some 300 ms ahead of the voice. The bound is loose for a loaded machine.
TEST(LiveAudio, TheEchoRunsAheadOfTheDevicesAudioByTensOfMillisecondsAtMost) {
    Scratch scratch;
    const std::string fifo = scratch.path("device.raw");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const BookTrace trace = trace_book();
    const LiveRun run = run_live(fifo, 4.0);

    std::vector<double> ahead_ms;  // of each display byte after the first second
    size_t shown = 0;
    for (size_t i = 0; i < run.out.size() && shown < trace.display_ns.size(); ++i) {
        if ((run.out[i] & 0xC0) == 0x80) continue;  // a continuation byte of UTF-8
        const double card_s = trace.display_ns[shown++] / 1e9;
        const double device_s = run.device_bytes[i] / sizeof(int16_t) / double(SAMPLE_RATE_HZ);
        if (card_s > 1.0) ahead_ms.push_back((card_s - device_s) * 1000);
    }
    ASSERT_GE(ahead_ms.size(), 20u) << run.out;
    std::nth_element(ahead_ms.begin(), ahead_ms.begin() + ahead_ms.size() / 2, ahead_ms.end());
    EXPECT_LT(ahead_ms[ahead_ms.size() / 2], 100) << "the median of " << ahead_ms.size() << " bytes";
}

}  // namespace
