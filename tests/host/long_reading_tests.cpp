// A reading longer than any 64-bit product of nanoseconds and the chip's
// rate (103.07 hours), rendered whole to a pipe.
#include <cstdint>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "host/run_program.h"
#include "host/scratch.h"

namespace {

// The WAV's bytes on a pipe, counted as they come: 37 GB of them.
uint64_t piped_bytes(const std::string& text_path) {
    int pipe_fds[2];
    EXPECT_EQ(::pipe(pipe_fds), 0);
    uint64_t bytes = 0;
    std::thread counter([&] {
        static char buffer[1 << 20];
        for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) bytes += static_cast<uint64_t>(n);
    });
    ProgramCommand command({"-q", "-r", "50", "-o", "-", text_path}, NO_AUDIO);
    command.output_to(pipe_fds[1]);
    const ProgramResult result = run_program(command);
    ::close(pipe_fds[1]);
    counter.join();
    ::close(pipe_fds[0]);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return bytes;
}

// Lines alike take alike spans of the card's clock: 110.5 hours of them
// give as many samples as 1000 and 2000 lines foretell, to the rounding of
// each count to whole samples.
TEST(LongReading, PastTheFirstWrapEverySampleIsThere) {
    Scratch scratch;
    const auto bytes_of_lines = [&](int lines) {
        std::string text;
        for (int i = 0; i < lines; ++i) text += "7777777.\n";
        write_file(scratch.path("lines.txt"), text);
        return piped_bytes(scratch.path("lines.txt"));
    };
    const double at_1000 = static_cast<double>(bytes_of_lines(1000));
    const double at_2000 = static_cast<double>(bytes_of_lines(2000));
    const uint64_t at_21000 = bytes_of_lines(21000);
    const double foretold = at_1000 + (at_2000 - at_1000) * 20;
    EXPECT_GT(at_21000 / 2 / 49716.0 / 3600, 110.0);
    EXPECT_NEAR(static_cast<double>(at_21000), foretold, 2 * 24.0);
}

}  // namespace
