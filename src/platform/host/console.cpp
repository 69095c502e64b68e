#include "platform/host/console.h"

#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "emulator/cp437.h"
#include "platform/host/descriptor_write.h"

namespace {

// A line for the line speaker is at most 1023 letters, up to three bytes
// each in UTF-8.
const size_t LONGEST_HELD_BYTES = 4096;

void write_all(int fd, const std::string& text, const char* what) {
    if (const int error = write_fully(fd, text.data(), text.size()))
        throw ConsoleError(std::string(what) + ": " + std::strerror(error));
}

}  // namespace

HostConsole::HostConsole() { tty_fd_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC); }

// A program in the background may not set the terminal's modes (it would be
// stopped for it) nor read its keys.
void HostConsole::take_keyboard() {
    if (tty_fd_ < 0 || !in_foreground() || ::tcgetattr(tty_fd_, &saved_modes_) != 0) return;
    saved_ = true;
    keyboard_ = true;
    resume();
}

bool HostConsole::in_foreground() const { return ::tcgetpgrp(tty_fd_) == ::getpgrp(); }

// The descriptor is still open only when the session never closed the
// console, as in a test; the program closes it.
HostConsole::~HostConsole() {
    restore();
    if (tty_fd_ >= 0) ::close(tty_fd_);
}

// The terminal is closed whatever the last line's write does; a failure of
// that write is the one named.
void HostConsole::close() {
    restore();
    try {
        flush();
    } catch (const ConsoleError&) {
        if (tty_fd_ >= 0) ::close(std::exchange(tty_fd_, -1));
        throw;
    }
    const int fd = std::exchange(tty_fd_, -1);
    if (fd >= 0 && ::close(fd) != 0) throw ConsoleError(std::string("the terminal: ") + std::strerror(errno));
}

void HostConsole::hold_lines() {
    holding_ = true;
    stdout_is_terminal_ = tty_fd_ >= 0 && ::tcgetsid(STDOUT_FILENO) == ::getsid(0);
}

void HostConsole::write_stdout(const char* bytes, size_t count) {
    if (echo_ == Echo::standard_output)
        put(STDOUT_FILENO, "standard output", bytes, count);
    else if (echo_ == Echo::terminal && tty_fd_ >= 0)
        put(tty_fd_, "the terminal", bytes, count);
}

// With no terminal, the direct console's bytes go to standard output with
// the rest of the echo.
void HostConsole::put_direct(char c) {
    if (echo_ == Echo::standard_output && (tty_fd_ < 0 || (holding_ && stdout_is_terminal_)))
        put(STDOUT_FILENO, "standard output", &c, 1);
    else if (echo_ != Echo::none && tty_fd_ >= 0)
        put(tty_fd_, "the terminal", &c, 1);
}

void HostConsole::put(int fd, const char* what, const char* bytes, size_t count) {
    const std::string text = cp437_to_utf8(bytes, count);
    if (!holding_) return write_all(fd, text, what);
    if (fd != held_fd_) flush();
    held_fd_ = fd;
    held_what_ = what;
    held_ += text;
    if (text.find('\n') != std::string::npos || held_.size() >= LONGEST_HELD_BYTES) flush();
}

// What is held is let go before it is written: a write that fails is not
// tried again as the program ends.
void HostConsole::flush() {
    if (held_.empty()) return;
    const std::string text = std::move(held_);
    held_.clear();
    write_all(held_fd_, text, held_what_);
}

bool HostConsole::key_waiting() {
    if (stop_ != nullptr && stop_->made() && !stop_read_) return true;
    if (!keyboard_) return false;
    pollfd poll_keys{tty_fd_, POLLIN, 0};
    return ::poll(&poll_keys, 1, 0) > 0 && (poll_keys.revents & POLLIN);
}

void HostConsole::read_key() {
    if (stop_ != nullptr && stop_->made() && !stop_read_) {
        stop_read_ = true;
        return;
    }
    char byte;
    if (keyboard_) key_read_ = ::read(tty_fd_, &byte, 1) == 1 || key_read_;
}

void HostConsole::restore() {
    if (saved_) ::tcsetattr(tty_fd_, TCSANOW, &saved_modes_);
}

// Ctrl-C is a key like any other while reading: the interrupt character is
// switched off, so it arrives as a byte. Ctrl-Z and Ctrl-\ keep their
// signals.
void HostConsole::resume() {
    if (!saved_) return;
    termios modes = saved_modes_;
    modes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    modes.c_cc[VINTR] = _POSIX_VDISABLE;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    ::tcsetattr(tty_fd_, TCSANOW, &modes);
}
