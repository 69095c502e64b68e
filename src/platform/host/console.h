// The Linux console: standard output and the direct console in UTF-8, and
// the keyboard as the terminal in non-canonical, no-echo mode.
#ifndef FM_LUKIJA_CONSOLE_H
#define FM_LUKIJA_CONSOLE_H

#include <cstddef>

#include <termios.h>

#include "platform/host/host_error.h"

class Console {
public:
    Console();
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Both throw ConsoleError when the bytes cannot be written (a full disk,
    // a pipe whose reader has gone while SIGPIPE is ignored), unless an
    // ending signal came with the failure: the next safe point ends the
    // program for that.
    void write_stdout(const char* bytes, size_t count);
    void put_direct(char c);

    bool key_waiting();
    void read_key();

    // Puts the terminal back as it was found; safe to call more than once,
    // and from a signal handler.
    void restore();
    // Restores the terminal and closes the direct console's descriptor, at
    // the end of the reading. Throws ConsoleError when the close fails.
    void close();
    // Takes the keyboard again, after the program was stopped and continued;
    // safe from a signal handler.
    void resume();

private:
    int tty_fd_ = -1;        // the controlling terminal, for the direct console
    bool keyboard_ = false;  // standard input is a terminal we set up
    bool saved_ = false;
    termios saved_modes_{};
};

// Standard output or the terminal cannot be written; the message says which.
class ConsoleError : public HostError {
public:
    using HostError::HostError;
};

#endif
