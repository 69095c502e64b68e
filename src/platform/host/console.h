// The Linux console: standard output and the direct console in UTF-8, and
// the keyboard as the terminal in non-canonical, no-echo mode. Both the
// direct console and the keys are the controlling terminal, /dev/tty,
// whatever standard input is: it may hold the text.
#ifndef FM_LUKIJA_CONSOLE_H
#define FM_LUKIJA_CONSOLE_H

#include <cstddef>
#include <string>

#include <termios.h>

#include "platform/host/host_error.h"
#include "platform/host/stop_request.h"

// Where the echo goes: standard output and the terminal as the DOS program
// has them, the terminal alone (standard output carries the sound), or
// nowhere (quiet).
enum class Echo { standard_output, terminal, none };

class HostConsole {
public:
    HostConsole();
    ~HostConsole();
    HostConsole(const HostConsole&) = delete;
    HostConsole& operator=(const HostConsole&) = delete;

    // Both throw ConsoleError when the bytes cannot be written (a full disk,
    // a pipe whose reader has gone while SIGPIPE is ignored), unless an
    // ending signal came with the failure: the next safe point ends the
    // program for that.
    void write_stdout(const char* bytes, size_t count);
    void put_direct(char c);

    void set_echo(Echo echo) { echo_ = echo; }
    // The echo held back and written a line at a time, for a reading that
    // nothing plays live: the terminal then takes a write a line instead of
    // one a byte. A live reading's echo goes out as it is made, each letter
    // with its sound.
    void hold_lines();
    // Writes what is held now; throws ConsoleError as the writes do.
    void flush();
    // False when the echo reaches no one: quiet, or meant for a terminal
    // that the program does not have.
    bool echo_shown() const { return echo_ == Echo::standard_output || (echo_ == Echo::terminal && tty_fd_ >= 0); }

    // The terminal's keys from now on, when the program has a terminal and
    // is in its foreground.
    void take_keyboard();
    bool key_waiting();
    void read_key();
    // A request to stop that waits as a key would, until it is read.
    void take_stops(const StopRequest& stop) { stop_ = &stop; }
    // A key, or a request to stop, has been read: the reading was stopped by
    // it.
    bool key_read() const { return key_read_ || stop_read_; }
    // The descriptor the keys come on, for a wait that takes them too; -1
    // when the keyboard is not taken.
    int keys_fd() const { return keyboard_ ? tty_fd_ : -1; }

    // Puts the terminal back as it was found; safe to call more than once,
    // and from a signal handler.
    void restore();
    // Restores the terminal and closes the direct console's descriptor, at
    // the end of the reading. Throws ConsoleError when the close fails.
    void close();
    // Takes the keyboard again, after the program was stopped and continued;
    // safe from a signal handler, as is in_foreground.
    void resume();
    bool in_foreground() const;

private:
    void put(int fd, const char* what, const char* bytes, size_t count);

    Echo echo_ = Echo::standard_output;
    int tty_fd_ = -1;        // the controlling terminal
    bool keyboard_ = false;  // its keys are taken
    const StopRequest* stop_ = nullptr;
    bool stop_read_ = false;
    bool key_read_ = false;
    bool saved_ = false;
    termios saved_modes_{};
    bool holding_ = false;
    // What is held back, for one descriptor at a time: a write to the other
    // sends it first, so that the two keep their order on one screen.
    std::string held_;
    int held_fd_ = -1;
    const char* held_what_ = "";
    // Standard output is the controlling terminal: the direct console's
    // bytes go to the same screen through it, in the same line's write.
    bool stdout_is_terminal_ = false;
};

// Standard output or the terminal cannot be written; the message says which.
class ConsoleError : public HostError {
public:
    using HostError::HostError;
};

#endif
