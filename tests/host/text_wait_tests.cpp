// A key ends a reading heard live that is waiting for its text, through the
// real binary on a terminal: while the text's pipe stays open and silent,
// and while the text gives line after line with nothing to speak. A render
// takes no keys: Ctrl-C's signal ends it there.
#include <cerrno>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "host/run_in_terminal.h"
#include "host/run_program.h"
#include "host/scratch.h"

namespace {

// A working audio device: SDL's disk driver, playing at its own pace.
const auto LIVE_AUDIO = disk_audio("/dev/null");

// The writer keeps the pipe open until the program has gone, or for half a
// minute, and then writes one more sentence: seen only when the key was not.
TEST(TextWait, AKeyEndsAWaitForAPipeThatStaysOpen) {
    int text[2];
    ASSERT_EQ(::pipe(text), 0);
    std::thread writer([&] {
        sigset_t pipe_signal;
        sigemptyset(&pipe_signal);
        sigaddset(&pipe_signal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
        const std::string first = "Kala ui.\n\nKissa istui.\n\n";
        (void)::write(text[1], first.data(), first.size());
        pollfd reader_gone{text[1], 0, 0};
        ::poll(&reader_gone, 1, 30000);
        const std::string later = "Lintu lensi.\n";
        (void)::write(text[1], later.data(), later.size());
        ::close(text[1]);
    });
    ProgramCommand command({"-q", "-"}, LIVE_AUDIO);
    command.input_from(text[0]);
    TerminalAction key;
    key.keys = "x";
    TerminalRun run;
    {
        // The program's own copy of the read end is the only one left.
        run = run_in_terminal(command, key);
        ::close(text[0]);
    }
    writer.join();
    EXPECT_TRUE(run.acted);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.modes_kept);
}

// Lines that speak nothing (empty or blank) never reach the line speaker, which tests the keys. The text comes
// through a pipe, as much as the program takes: a key typed at the start
// must end the reading, the writer seeing its reader gone, long before it
// has written a quarter of a gigabyte.
TEST(TextWait, AKeyEndsLinesThatSpeakNothing) {
    struct Case {
        const char* what;
        std::string start;
        std::string lines;
        bool render = false;
    };
    const Case cases[] = {
        {"empty lines first", "", std::string(4096, '\n')},
        {"empty lines after the title", "Otsikko\n", std::string(4096, '\n')},
        {"blank lines in prose", "Lintu lensi.\n", std::string(1024, ' ') + std::string(1024, '\n')},
        {"blank lines in prose, rendered", "Lintu lensi.\n", std::string(1024, ' ') + std::string(1024, '\n'), true},
    };
    const size_t most_bytes = size_t{1} << 28;
    for (const Case& c : cases) {
        int text[2];
        ASSERT_EQ(::pipe(text), 0);
        bool reader_gone = false;
        std::thread writer([&] {
            sigset_t pipe_signal;
            sigemptyset(&pipe_signal);
            sigaddset(&pipe_signal, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
            size_t written = 0;
            bool failed = ::write(text[1], c.start.data(), c.start.size()) < 0;
            while (!failed && written < most_bytes) {
                const ssize_t n = ::write(text[1], c.lines.data(), c.lines.size());
                failed = n < 0;
                written += n > 0 ? static_cast<size_t>(n) : 0;
            }
            reader_gone = failed && errno == EPIPE;
            ::close(text[1]);
        });
        const bool render = c.render;
        ProgramCommand command(
            render ? std::vector<std::string>{"--vgm", "/dev/null", "-"} : std::vector<std::string>{"-"}, LIVE_AUDIO);
        command.input_from(text[0]);
        TerminalAction key;
        key.keys = render ? "\x03" : "x";
        const TerminalRun run = run_in_terminal(command, key);
        ::close(text[0]);
        writer.join();
        EXPECT_TRUE(run.acted) << c.what;
        EXPECT_EQ(run.status, render ? 128 + SIGINT : 0) << c.what << run.err;
        if (!render) {
            EXPECT_EQ(run.err, "") << c.what;
        }
        EXPECT_TRUE(reader_gone) << c.what;
    }
}

// A FIFO that no writer opens: the program does not block in its open, so
// that a key ends a live reading that waits for it, and Ctrl-C a render,
// which leaves no file.
TEST(TextWait, AFifoWithoutAWriterWaitsWithTheKeys) {
    Scratch scratch;
    const std::string fifo = scratch.path("text.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string vgm = scratch.path("out.vgm");
    const struct {
        std::vector<std::string> arguments;
        const char* keys;
        int status;
    } cases[] = {
        {{fifo}, "x", 0},
        {{"--vgm", vgm, fifo}, "\x03", 128 + SIGINT},
    };
    for (const auto& c : cases) {
        TerminalAction key;
        key.keys = c.keys;
        const TerminalRun run = run_in_terminal({c.arguments, LIVE_AUDIO}, key);
        EXPECT_TRUE(run.acted) << c.keys;
        EXPECT_EQ(run.err, "") << c.keys;
        EXPECT_EQ(run.status, c.status) << c.keys;
        EXPECT_TRUE(run.modes_kept) << c.keys;
    }
    EXPECT_NE(::access(vgm.c_str(), F_OK), 0);
}

}  // namespace
