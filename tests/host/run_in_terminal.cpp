#include "host/run_in_terminal.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A safety bound only: a run that hangs is ended and fails its test.
const auto LONGEST_RUN = std::chrono::seconds(120);

// The size a resized terminal takes; a fresh pseudo-terminal has 0 x 0.
const winsize RESIZED{40, 100, 0, 0};

const char CTRL_Z[] = "\x1a";

bool same_modes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

termios modes_of(int fd) {
    termios modes{};
    ::tcgetattr(fd, &modes);
    return modes;
}

// Appends what fd has to text; false at its end.
bool drain(int fd, std::string& text) {
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) text.append(buffer, static_cast<size_t>(n));
    return n > 0 || (n < 0 && errno == EAGAIN);
}

bool is_stopped(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t name_end = stat.rfind(')');  // the state follows the name in parentheses
    return name_end != std::string::npos && name_end + 2 < stat.size() && stat[name_end + 2] == 'T';
}

// The session's leader: it starts the program in a process group of its
// own, in the foreground. A group whose members all have their parents
// outside the session is orphaned, and the kernel does not stop an orphaned
// group for Ctrl-Z. The leader ends as the program did.
[[noreturn]] void lead_session(ProgramCommand& command, int slave, int out_fd, int err_fd) {
    ::setsid();
    ::ioctl(slave, TIOCSCTTY, 0);
    const pid_t program = ::fork();
    if (program == 0) {
        ::setpgid(0, 0);
        // A background group that takes the terminal would be stopped for it.
        std::signal(SIGTTOU, SIG_IGN);
        ::tcsetpgrp(slave, ::getpid());
        std::signal(SIGTTOU, SIG_DFL);
        ::dup2(slave, STDIN_FILENO);
        ::dup2(out_fd, STDOUT_FILENO);
        ::dup2(err_fd, STDERR_FILENO);
        command.exec();
    }
    for (int fd : {slave, out_fd, err_fd}) ::close(fd);
    int status = 0;
    while (::waitpid(program, &status, 0) < 0 && errno == EINTR) {
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

}  // namespace

TerminalRun run_in_terminal(ProgramCommand command, const std::vector<TerminalAction>& actions) {
    TerminalRun run;
    run.seen.resize(actions.size());
    int master = -1;
    int slave = -1;
    int err_pipe[2];
    int out_pipe[2];
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0 || ::pipe(err_pipe) != 0 || ::pipe(out_pipe) != 0)
        std::abort();
    const termios before = modes_of(slave);
    const bool stdout_pipe =
        std::any_of(actions.begin(), actions.end(), [](const TerminalAction& action) { return action.close_stdout; });

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(master);
        ::close(out_pipe[0]);
        ::close(err_pipe[0]);
        lead_session(command, slave, stdout_pipe ? out_pipe[1] : slave, err_pipe[1]);
    }
    ::close(err_pipe[1]);
    ::close(out_pipe[1]);
    for (int fd : {master, err_pipe[0], out_pipe[0]}) ::fcntl(fd, F_SETFL, O_NONBLOCK);
    int out_fd = out_pipe[0];

    const auto give_up = std::chrono::steady_clock::now() + LONGEST_RUN;
    int wait_status = 0;
    bool exited = false;
    bool err_open = true;
    size_t next = 0;      // the action whose cue is awaited
    size_t cue_from = 0;  // where on the screen its cue may begin
    pid_t suspended = 0;  // a program told to stop that has not yet stopped
    while (!exited || err_open) {
        pollfd fds[2] = {{master, POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
        ::poll(fds, err_open ? 2 : 1, 20);
        drain(master, run.screen);
        if (out_fd >= 0) drain(out_fd, run.screen);
        if (err_open) err_open = drain(err_pipe[0], run.err);
        if (suspended != 0 && is_stopped(suspended)) {
            ActionSeen& seen = run.seen[next - 1];
            seen.stopped = true;
            seen.modes_kept_while_stopped = same_modes(before, modes_of(slave));
            ::kill(-suspended, SIGCONT);
            suspended = 0;
        }
        const size_t cue_at = next < actions.size() ? run.screen.find(actions[next].cue, cue_from) : std::string::npos;
        if (suspended == 0 && cue_at != std::string::npos) {
            const TerminalAction& action = actions[next];
            ActionSeen& seen = run.seen[next];
            cue_from = cue_at + action.cue.size();
            ++next;
            const pid_t program = ::tcgetpgrp(master);  // the foreground group, led by the program
            const termios now = modes_of(slave);
            seen.reading_modes = (now.c_lflag & (ICANON | ECHO)) == 0;
            seen.done = true;
            if (!action.keys.empty()) (void)::write(master, action.keys.data(), action.keys.size());
            if (action.signal != 0) ::kill(-program, action.signal);
            if (action.resize) ::ioctl(master, TIOCSWINSZ, &RESIZED);
            if (action.suspend) {
                (void)::write(master, CTRL_Z, 1);
                suspended = program;
            }
            if (action.close_stdout) {
                ::close(out_fd);
                out_fd = -1;
            }
        }
        if (!exited && ::waitpid(pid, &wait_status, WNOHANG) == pid) exited = true;
        if (!exited && std::chrono::steady_clock::now() > give_up) {
            const pid_t program = ::tcgetpgrp(master);
            if (program > 0 && program != pid) ::kill(-program, SIGKILL);
            ::kill(pid, SIGKILL);
        }
    }
    for (pollfd fd{master, POLLIN, 0}; ::poll(&fd, 1, 0) > 0 && drain(master, run.screen);) {
    }
    run.acted = std::all_of(run.seen.begin(), run.seen.end(), [](const ActionSeen& seen) { return seen.done; });
    run.modes_kept = same_modes(before, modes_of(slave));
    run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
    ::close(master);
    ::close(slave);
    ::close(err_pipe[0]);
    if (out_fd >= 0) ::close(out_fd);
    return run;
}
