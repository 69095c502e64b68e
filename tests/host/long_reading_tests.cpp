// Readings past the limits of 32 and 64 bits: longer than any 64-bit
// product of nanoseconds and the chip's rate (103.07 hours), rendered whole
// to a pipe, and a WAV past RIFF's 4 GiB.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include "host/long_text.h"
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
        write_long_text(scratch.path("lines.txt"), lines);
        return piped_bytes(scratch.path("lines.txt"));
    };
    const double at_1000 = static_cast<double>(bytes_of_lines(1000));
    const double at_2000 = static_cast<double>(bytes_of_lines(2000));
    const uint64_t at_21000 = bytes_of_lines(21000);
    const double foretold = at_1000 + (at_2000 - at_1000) * 20;
    EXPECT_GT(at_21000 / 2 / 49716.0 / 3600, 110.0);
    EXPECT_NEAR(static_cast<double>(at_21000), foretold, 2 * 24.0);
}

// 15 hours, 5.1 GiB: an RF64, whose every sample libsndfile and sox count.
TEST(LongReading, AWavPast4GiBIsAnRf64ThatSoxAndLibsndfileReadWhole) {
    Scratch scratch;
    write_long_text(scratch.path("lines.txt"), 2900);
    const std::string wav = scratch.path("long.wav");
    const ProgramResult result = run_program({"-q", "-r", "50", "-o", wav, scratch.path("lines.txt")}, NO_AUDIO);
    ASSERT_EQ(result.status, 0) << result.err;
    const uint64_t file_bytes = std::filesystem::file_size(wav);
    ASSERT_GT(file_bytes, uint64_t{5} << 30);
    std::string header(512, '\0');
    std::FILE* file = std::fopen(wav.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    header.resize(std::fread(header.data(), 1, header.size(), file));
    std::fclose(file);
    EXPECT_EQ(header.substr(0, 4), "RF64");
    EXPECT_EQ(header.substr(12, 4), "ds64");
    const size_t data_at = header.find("data") + 8;
    const uint64_t samples = (file_bytes - data_at) / 2;

    SF_INFO info{};
    SNDFILE* sound = sf_open(wav.c_str(), SFM_READ, &info);
    ASSERT_NE(sound, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(static_cast<uint64_t>(info.frames), samples);
    std::vector<short> last(1000);
    ASSERT_EQ(sf_seek(sound, info.frames - 1000, SEEK_SET), info.frames - 1000);
    EXPECT_EQ(sf_read_short(sound, last.data(), 1000), 1000);
    sf_close(sound);

    std::FILE* soxi = ::popen(("soxi -s '" + wav + "'").c_str(), "r");
    ASSERT_NE(soxi, nullptr);
    unsigned long long sox_samples = 0;
    EXPECT_EQ(std::fscanf(soxi, "%llu", &sox_samples), 1);
    ::pclose(soxi);
    EXPECT_EQ(sox_samples, samples);
}

}  // namespace
