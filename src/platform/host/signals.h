// Signals on Linux. Those that end a program (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, SIGPIPE) are only noted when they arrive: the core cannot be
// unwound, so the program acts on them at its next call into the platform,
// where it completes its outputs, restores the terminal and then dies of the
// same signal, so that its exit status says what happened. While stopped
// (SIGTSTP) the terminal is handed back as it was found, and taken again on
// SIGCONT.
#ifndef FM_LUKIJA_SIGNALS_H
#define FM_LUKIJA_SIGNALS_H

#include <csignal>
#include <cstdint>

class HostConsole;

// Installs the handlers; signals ignored when the program started stay
// ignored, as a shell's background job expects. SIGXFSZ is ignored.
void catch_signals(HostConsole& console);

// The first ending signal noted, or 0. Read at every call of the seam.
extern volatile sig_atomic_t noted_signal;
inline int caught_signal() { return noted_signal; }

// Dies of the signal with its default action.
[[noreturn]] void die_of(int signal);

// Sleeps for ns, or less when an ending signal arrives.
void sleep_ns(uint64_t ns);

// The program's signals held back from the calling thread while this lives,
// and from each thread started meanwhile, which keeps the mask for good:
// the signals then reach the reading's thread, whose sleeps and writes they
// cut short, and not a thread of the audio library or of a sound file.
class SignalsHeldBack {
public:
    SignalsHeldBack();
    ~SignalsHeldBack();
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

private:
    sigset_t before_;
};

// Blocks until fd has something to read (or its end, or an error), a key
// waits on keys_fd (none for -1), or an ending signal arrives: true for the
// first, when neither of the others came.
bool wait_readable(int fd, int keys_fd);

#endif
