#include "platform/host/signals.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include "platform/host/console.h"

volatile sig_atomic_t noted_signal = 0;

namespace {

const int ENDING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// A signal arriving between the check and the wait for a read is seen at
// the latest after this long; one that another thread takes, during a
// sleep, after the longer. A live reading's pacing sleeps for less.
const int LONGEST_UNCHECKED_WAIT_MS = 10;
const uint64_t LONGEST_UNCHECKED_SLEEP_NS = 100000000;
const uint64_t NS_PER_S = 1000000000;

HostConsole* stopped_console = nullptr;

// The signals whose handlers this program installs.
void held_signals(sigset_t* set) {
    sigemptyset(set);
    for (int signal : ENDING_SIGNALS) sigaddset(set, signal);
    sigaddset(set, SIGTSTP);
    sigaddset(set, SIGCONT);
}

uint64_t monotonic_ns() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * NS_PER_S + static_cast<uint64_t>(now.tv_nsec);
}

void note(int signal) {
    if (noted_signal == 0) noted_signal = signal;
}

// Only async-signal-safe calls below: tcsetattr, signal, sigprocmask, raise.
void stop(int) {
    const int saved_errno = errno;
    stopped_console->restore();
    std::signal(SIGTSTP, SIG_DFL);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    std::raise(SIGTSTP);  // stopped here until SIGCONT
    std::signal(SIGTSTP, stop);
    errno = saved_errno;
}

void resume(int) {
    const int saved_errno = errno;
    // Setting the terminal from the background would stop the program again.
    if (stopped_console->in_foreground()) stopped_console->resume();
    errno = saved_errno;
}

bool ignored_at_start(int signal) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

// No SA_RESTART: a blocking call returns early with EINTR, so that a wait
// ends soon after the signal.
void install(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

void catch_signals(HostConsole& console) {
    stopped_console = &console;
    for (int signal : ENDING_SIGNALS)
        if (!ignored_at_start(signal)) install(signal, note);
    if (!ignored_at_start(SIGTSTP)) install(SIGTSTP, stop);
    install(SIGCONT, resume);
    // A file grown past `ulimit -f` then fails its write with EFBIG, which
    // is named like any other failed write, instead of the program dying
    // silently with its header unwritten.
    std::signal(SIGXFSZ, SIG_IGN);
}

void die_of(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
    _exit(128 + signal);
}

bool wait_readable(int fd, int keys_fd) {
    for (;;) {
        if (noted_signal != 0) return false;
        pollfd wanted[] = {{keys_fd, POLLIN, 0}, {fd, POLLIN, 0}};
        const int ready = ::poll(wanted, 2, LONGEST_UNCHECKED_WAIT_MS);
        if (ready < 0 && errno != EINTR) return true;  // the read says what failed
        if (ready <= 0) continue;
        if (wanted[0].revents & POLLIN) return false;
        if (wanted[0].revents != 0) keys_fd = -1;  // a terminal hung up gives no more keys
        if (wanted[1].revents != 0) return noted_signal == 0;
    }
}

// The program's signals are held back from the check to the sleep, which
// lets them in as it begins: one that comes in between ends the sleep at
// once. A sleep is one wakeup, where a live reading's pacing used to wake
// every 10 ms.
void sleep_ns(uint64_t ns) {
    sigset_t held, before;
    held_signals(&held);
    pthread_sigmask(SIG_BLOCK, &held, &before);
    const uint64_t due = monotonic_ns() + ns;
    while (noted_signal == 0) {
        const uint64_t now = monotonic_ns();
        if (now >= due) break;
        const uint64_t step = std::min(due - now, LONGEST_UNCHECKED_SLEEP_NS);
        const timespec span{static_cast<time_t>(step / NS_PER_S), static_cast<long>(step % NS_PER_S)};
        ppoll(nullptr, 0, &span, &before);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

SignalsHeldBack::SignalsHeldBack() {
    sigset_t held;
    held_signals(&held);
    pthread_sigmask(SIG_BLOCK, &held, &before_);
}

SignalsHeldBack::~SignalsHeldBack() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
