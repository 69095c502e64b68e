/*
 * Starts a program in a child process under the conditions a test asks for, and collects what it
 * printed and how it ended. The setters and constructor of ProgramCommand only record settings;
 * exec applies them in the child after the fork, so the test's own process keeps its limits,
 * mounts and user. The order in exec matters: mounts and file opens come before privileges are
 * given up, and the binary is started last. run_program supplies the pipes, and its parent side
 * reads both to their end before it reaps the child.
 */
#include "host/run_program.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <sys/io.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Both pipes are polled together, because a child blocked on a full error pipe would never finish
// its output if they were read one after the other.
std::string read_both(int out_fd, int err_fd, std::string& err) {
    std::string out;
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    int open_fds = 2;
    while (open_fds > 0) {
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP counts as readable, so that leftover bytes and then the end of the pipe are
            // still read after the writer has gone.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                ::close(fds[i].fd);
                // poll skips a negative descriptor, so the finished pipe stays in the array while
                // the other is read.
                fds[i].fd = -1;
                --open_fds;
            } else {
                (i == 0 ? out : err).append(buffer, static_cast<size_t>(n));
            }
        }
    }
    return out;
}

// Made private first, so that the mount stays in the child's namespace.
void mount_now(const char* source, const std::string& folder, const char* type, unsigned long flags) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(source, folder.c_str(), type, flags, nullptr) != 0) {
        std::fprintf(stderr, "no mount here, which needs CAP_SYS_ADMIN: %s\n", std::strerror(errno));
        ::_exit(ProgramCommand::CANNOT_MOUNT);
    }
}

void drop_privileges() {
    // Groups go first and the user last: once the user is no longer root, the process may not
    // change its groups. A test run without root skips this and keeps its own user.
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        if (nobody == nullptr || ::setgroups(0, nullptr) != 0 ||
            ::setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0 ||
            ::setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0)
            ::_exit(ProgramCommand::STILL_PRIVILEGED);
    }
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    // The AdLib's ports, as a privileged --ports run would ask for them.
    if (::ioperm(0x388, 2, 1) == 0) ::_exit(ProgramCommand::STILL_PRIVILEGED);
}

}  // namespace

ProgramCommand::ProgramCommand(const std::vector<std::string>& arguments,
                               const std::map<std::string, std::string>& environment)
    : arguments_{FM_LUKIJA_BINARY}, environment_{"PATH=/usr/bin:/bin"} {
    arguments_.insert(arguments_.end(), arguments.begin(), arguments.end());
    for (const auto& [name, value] : environment) environment_.push_back(name + "=" + value);
    // A sanitized build's settings reach the program the tests run.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* value = std::getenv(name)) environment_.push_back(std::string(name) + "=" + value);
}

void ProgramCommand::fail_closing(const std::string& path_prefix) {
    environment_.push_back(std::string("LD_PRELOAD=") + FAILING_CLOSE_LIBRARY);
    environment_.push_back("FM_LUKIJA_FAILING_CLOSE=" + path_prefix);
}

void ProgramCommand::count_threads_at_exit(const std::string& path) {
    environment_.push_back(std::string("LD_PRELOAD=") + THREADS_AT_EXIT_LIBRARY);
    environment_.push_back("FM_LUKIJA_THREADS_AT_EXIT=" + path);
}

void ProgramCommand::exec() {
    // A limit of 0 is a real one; only a negative value means none. The signal is reset because an
    // ignored one stays ignored across exec.
    if (file_size_limit_ >= 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{static_cast<rlim_t>(file_size_limit_), static_cast<rlim_t>(file_size_limit_)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The mounts precede the opens below, so paths inside a mounted folder resolve to the mount.
    if (!read_only_folder_.empty()) mount_now("fm-lukija-test", read_only_folder_, "tmpfs", MS_RDONLY);
    if (!bind_mount_.first.empty()) mount_now(bind_mount_.first.c_str(), bind_mount_.second, nullptr, MS_BIND);
    // If several outputs are set, the later line wins: a descriptor replaces the path, and closing
    // replaces both.
    if (!output_path_.empty()) ::dup2(::open(output_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
    if (output_fd_ >= 0) ::dup2(output_fd_, STDOUT_FILENO);
    if (close_output_) ::close(STDOUT_FILENO);
    if (!input_path_.empty()) ::dup2(::open(input_path_.c_str(), O_RDONLY), STDIN_FILENO);
    if (input_fd_ >= 0) ::dup2(input_fd_, STDIN_FILENO);
    if (closed_pipe_) {
        int ends[2];
        if (::pipe(ends) != 0) ::_exit(127);
        ::close(ends[0]);
        ::dup2(ends[1], STDOUT_FILENO);
        std::signal(SIGPIPE, SIG_IGN);
    }
    // Opened while the child may still read the build folder, which nobody
    // may not.
    const int binary = ::open(arguments_[0].c_str(), O_RDONLY | O_CLOEXEC);
    if (unprivileged_) drop_privileges();
    if (thread_limit_ >= 0) {
        // A user and group of no account: this process is theirs alone.
        const uid_t own_user = 64999;
        // This needs root, so a command that has already dropped to nobody above exits
        // STILL_PRIVILEGED here.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(own_user, own_user, own_user) != 0 ||
            ::setresuid(own_user, own_user, own_user) != 0)
            ::_exit(ProgramCommand::STILL_PRIVILEGED);
        const rlimit limit{static_cast<rlim_t>(thread_limit_), static_cast<rlim_t>(thread_limit_)};
        ::setrlimit(RLIMIT_NPROC, &limit);
    }
    // The pointers lead into the strings of arguments_ and environment_, which must not change
    // before the exec.
    std::vector<char*> argv;
    for (auto& argument : arguments_) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& entry : environment_) envp.push_back(entry.data());
    envp.push_back(nullptr);
    ::fexecve(binary, argv.data(), envp.data());
    ::_exit(127);
}

ProgramResult run_program(ProgramCommand command) {
    int out_pipe[2];
    int err_pipe[2];
    if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) std::abort();

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();  // no controlling terminal
        const int null_fd = ::open("/dev/null", O_RDONLY);
        ::dup2(null_fd, STDIN_FILENO);
        ::dup2(out_pipe[1], STDOUT_FILENO);
        ::dup2(err_pipe[1], STDERR_FILENO);
        command.exec();
    }
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    ProgramResult result;
    // This returns once each write end is closed, in the parent above and by the child's exit;
    // waiting first could deadlock on a full pipe.
    result.out = read_both(out_pipe[0], err_pipe[0], result.err);
    int wait_status = 0;
    rusage usage{};
    ::wait4(pid, &wait_status, 0, &usage);
    // A run ended by SIGTERM, 15, gives 143.
    result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
    result.peak_rss_kb = usage.ru_maxrss;
    return result;
}

ProgramResult run_program(const std::vector<std::string>& arguments,
                          const std::map<std::string, std::string>& environment) {
    return run_program(ProgramCommand(arguments, environment));
}
