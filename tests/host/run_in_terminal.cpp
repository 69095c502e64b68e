#include "host/run_in_terminal.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>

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

bool same_modes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// Appends what fd has to text; false at its end.
bool drain(int fd, std::string& text) {
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) text.append(buffer, static_cast<size_t>(n));
    return n > 0 || (n < 0 && errno == EAGAIN);
}

}  // namespace

TerminalRun run_in_terminal(ProgramCommand command, const TerminalAction& action) {
    TerminalRun run;
    int master = -1;
    int slave = -1;
    int err_pipe[2];
    int out_pipe[2];
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0 || ::pipe(err_pipe) != 0 || ::pipe(out_pipe) != 0)
        std::abort();
    termios before{};
    ::tcgetattr(slave, &before);

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        ::ioctl(slave, TIOCSCTTY, 0);
        ::dup2(slave, STDIN_FILENO);
        ::dup2(action.close_stdout ? out_pipe[1] : slave, STDOUT_FILENO);
        ::dup2(err_pipe[1], STDERR_FILENO);
        ::close(master);
        ::close(out_pipe[0]);
        command.exec();
    }
    ::close(err_pipe[1]);
    ::close(out_pipe[1]);
    for (int fd : {master, err_pipe[0], out_pipe[0]}) ::fcntl(fd, F_SETFL, O_NONBLOCK);
    int out_fd = out_pipe[0];

    const auto give_up = std::chrono::steady_clock::now() + LONGEST_RUN;
    int wait_status = 0;
    bool exited = false;
    bool err_open = true;
    while (!exited || err_open) {
        pollfd fds[2] = {{master, POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
        ::poll(fds, err_open ? 2 : 1, 20);
        drain(master, run.screen);
        if (out_fd >= 0) drain(out_fd, run.screen);
        if (err_open) err_open = drain(err_pipe[0], run.err);
        if (!run.acted && !action.cue.empty() && run.screen.find(action.cue) != std::string::npos) {
            run.acted = true;
            if (!action.keys.empty()) (void)::write(master, action.keys.data(), action.keys.size());
            if (action.signal != 0) ::kill(pid, action.signal);
            if (action.close_stdout) {
                ::close(out_fd);
                out_fd = -1;
            }
        }
        if (!exited && ::waitpid(pid, &wait_status, WNOHANG) == pid) exited = true;
        if (!exited && std::chrono::steady_clock::now() > give_up) ::kill(pid, SIGKILL);
    }
    for (pollfd fd{master, POLLIN, 0}; ::poll(&fd, 1, 0) > 0 && drain(master, run.screen);) {
    }
    termios after{};
    ::tcgetattr(slave, &after);
    run.modes_kept = same_modes(before, after);
    run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
    ::close(master);
    ::close(slave);
    ::close(err_pipe[0]);
    if (out_fd >= 0) ::close(out_fd);
    return run;
}
