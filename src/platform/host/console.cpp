#include "platform/host/console.h"

#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "emulator/cp437.h"
#include "platform/host/descriptor_write.h"

namespace {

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

void HostConsole::close() {
    restore();
    const int fd = tty_fd_;
    tty_fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0) throw ConsoleError(std::string("the terminal: ") + std::strerror(errno));
}

void HostConsole::write_stdout(const char* bytes, size_t count) {
    if (echo_ == Echo::standard_output)
        write_all(STDOUT_FILENO, cp437_to_utf8(bytes, count), "standard output");
    else if (echo_ == Echo::terminal && tty_fd_ >= 0)
        write_all(tty_fd_, cp437_to_utf8(bytes, count), "the terminal");
}

// With no terminal, the direct console's bytes go to standard output with
// the rest of the echo.
void HostConsole::put_direct(char c) {
    if (echo_ != Echo::none && tty_fd_ >= 0)
        write_all(tty_fd_, cp437_to_utf8(&c, 1), "the terminal");
    else if (echo_ == Echo::standard_output)
        write_all(STDOUT_FILENO, cp437_to_utf8(&c, 1), "standard output");
}

bool HostConsole::key_waiting() {
    if (!keyboard_) return false;
    pollfd poll_keys{tty_fd_, POLLIN, 0};
    return ::poll(&poll_keys, 1, 0) > 0 && (poll_keys.revents & POLLIN);
}

void HostConsole::read_key() {
    char byte;
    if (keyboard_) (void)::read(tty_fd_, &byte, 1);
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
