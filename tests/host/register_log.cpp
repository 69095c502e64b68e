/*
 * Records the register writes of a run and replays them into samples. run_logged attaches a
 * LogSink to a fresh HostSession, publishes that session through the global host_session and
 * returns the log after closing it. log_of does this in the calling process, book_log in a forked
 * child that sends the log back as raw structs. Every time in the log is a sample index, which
 * render uses directly as a position in its output.
 */
#include "host/register_log.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/entry.h"
#include "emulator/synthesizer.h"
#include "opl/opl_chip.h"
#include "platform/host/host_platform.h"

namespace {

// Takes no audio, so nothing is synthesised while the log is made.
class LogSink : public HostSink {
public:
    explicit LogSink(RegisterLog& log) : log_(log) {}
    void register_written(uint64_t clock_ns, uint8_t reg, uint8_t value) override {
        log_.writes.push_back({EmulatedCard::sample_at(clock_ns), reg, value});
    }
    void pace(uint64_t clock_ns) override {
        // The count of writes so far places the wait among them: after three logged writes,
        // writes_before is 3.
        log_.waits.push_back({log_.writes.size(), EmulatedCard::sample_at(clock_ns)});
    }
    void finish(uint64_t end_ns, Ending) override { log_.end_sample = EmulatedCard::sample_at(end_ns); }

private:
    RegisterLog& log_;
};

RegisterLog run_logged(const std::function<void()>& run) {
    // Declared before the session, so destroyed after it: the session's sink keeps a reference to
    // this log.
    RegisterLog log;
    HostSession session;
    session.add_sink(std::make_unique<LogSink>(log));
    host_session = &session;
    run();
    session.close(Ending::finished);
    // The session is a local, so the global pointer must not outlast this call.
    host_session = nullptr;
    return log;
}

// A write to a pipe may take fewer bytes than asked, so this goes on from where the last one
// stopped. An error or a zero return gives false; a size of zero gives true without writing.
bool write_all(int fd, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

RegisterLog log_of(const std::function<void()>& script) {
    return run_logged([&] {
        opl_detect(0);
        opl_reset();
        script();
    });
}

// The child sends the end sample, the number of writes, the writes and then
// the waits through a pipe.
RegisterLog book_log() {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) std::abort();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe_fds[0]);
        ::setsid();  // no controlling terminal: the console goes to standard output
        const int null_fd = ::open("/dev/null", O_RDWR);
        ::dup2(null_fd, STDIN_FILENO);
        ::dup2(null_fd, STDOUT_FILENO);
        ::unsetenv("BLASTER");
        const RegisterLog log = run_logged([] { fm_lukija_entry(STORED_BOOK); });
        // Sent ahead of the writes so that the parent knows where they end and the waits begin.
        // The waits need no count, as they run to the end of the pipe.
        const uint64_t write_count = log.writes.size();
        const bool sent = write_all(pipe_fds[1], &log.end_sample, sizeof log.end_sample) &&
                          write_all(pipe_fds[1], &write_count, sizeof write_count) &&
                          write_all(pipe_fds[1], log.writes.data(), log.writes.size() * sizeof(LoggedWrite)) &&
                          write_all(pipe_fds[1], log.waits.data(), log.waits.size() * sizeof(LoggedWait));
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipe_fds[1]);
    RegisterLog log;
    FILE* in = ::fdopen(pipe_fds[0], "rb");
    uint64_t write_count = 0;
    if (std::fread(&log.end_sample, sizeof log.end_sample, 1, in) == 1 &&
        std::fread(&write_count, sizeof write_count, 1, in) == 1) {
        log.writes.resize(write_count);
        if (std::fread(log.writes.data(), sizeof(LoggedWrite), write_count, in) != write_count) log.writes.clear();
        LoggedWait wait;
        while (std::fread(&wait, sizeof wait, 1, in) == 1) log.waits.push_back(wait);
    }
    std::fclose(in);
    // Waited for only after reading to the end: a child blocked on a full pipe would never exit.
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) log = {};
    return log;
}

std::vector<int16_t> render(CoreKind core, const RegisterLog& log) {
    Synthesizer synth(make_core(core));
    std::vector<int16_t> out(log.end_sample);
    // Does nothing when end is not past the current position, so writes at one sample are applied
    // back to back. With writes at 10, 10 and 25, it renders 10 samples, applies two writes, then
    // renders 15 more before the third.
    const auto render_to = [&](uint64_t end) {
        if (end > synth.position()) synth.render(out.data() + synth.position(), end - synth.position());
    };
    for (const LoggedWrite& write : log.writes) {
        render_to(write.sample);
        synth.write(write.reg, write.value);
    }
    render_to(log.end_sample);
    return out;
}
