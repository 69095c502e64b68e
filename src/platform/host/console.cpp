#include "platform/host/console.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/host/cp437.h"
#include "platform/host/signals.h"

namespace {

void write_all(int fd, const std::string& text, const char* what) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR && caught_signal() == 0) continue;
        if (n < 0 && caught_signal() != 0) return;
        if (n <= 0) throw ConsoleError(std::string(what) + ": " + std::strerror(n < 0 ? errno : EIO));
        done += static_cast<size_t>(n);
    }
}

}  // namespace

Console::Console() {
    tty_fd_ = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved_modes_) == 0) {
        saved_ = true;
        keyboard_ = true;
        resume();
    }
}

// The descriptor is still open only when the session never closed the
// console, as in a test; the program closes it.
Console::~Console() {
    restore();
    if (tty_fd_ >= 0) ::close(tty_fd_);
}

void Console::close() {
    restore();
    const int fd = tty_fd_;
    tty_fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0) throw ConsoleError(std::string("the terminal: ") + std::strerror(errno));
}

void Console::write_stdout(const char* bytes, size_t count) {
    write_all(STDOUT_FILENO, cp437_to_utf8(bytes, count), "standard output");
}

void Console::put_direct(char c) {
    if (tty_fd_ >= 0)
        write_all(tty_fd_, cp437_to_utf8(&c, 1), "the terminal");
    else
        write_all(STDOUT_FILENO, cp437_to_utf8(&c, 1), "standard output");
}

bool Console::key_waiting() {
    if (!keyboard_) return false;
    pollfd poll_stdin{STDIN_FILENO, POLLIN, 0};
    return ::poll(&poll_stdin, 1, 0) > 0 && (poll_stdin.revents & POLLIN);
}

void Console::read_key() {
    char byte;
    if (keyboard_) (void)::read(STDIN_FILENO, &byte, 1);
}

void Console::restore() {
    if (saved_) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_modes_);
}

// Ctrl-C is a key like any other while reading: the interrupt character is
// switched off, so it arrives as a byte. Ctrl-Z and Ctrl-\ keep their
// signals.
void Console::resume() {
    if (!saved_) return;
    termios modes = saved_modes_;
    modes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    modes.c_cc[VINTR] = _POSIX_VDISABLE;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}
