#include "platform/host/user_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "emulator/text_title.h"
#include "platform/host/quoting.h"
#include "platform/host/signals.h"

namespace {

const char STANDARD_INPUT[] = "standard input";

}  // namespace

// A terminal among the files is not made the controlling one. A folder
// opens but cannot be read: it is named here, before anything is written.
// A FIFO without a writer would block the open, where neither a key nor
// the program's own signal handling is seen: it is opened without waiting,
// and its reads wait for a writer as every read of the text waits, polled
// with the keys.
std::unique_ptr<UserText> UserText::file(const std::string& path) {
    if (path == "-") return std::unique_ptr<UserText>(new UserText(STDIN_FILENO, STANDARD_INPUT));
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw TextError(quoted_name(path) + ": " + std::strerror(errno));
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        throw TextError(quoted_name(path) + ": " + std::strerror(EISDIR));
    }
    if (!S_ISFIFO(status.st_mode)) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::unique_ptr<UserText>(new UserText(fd, quoted_name(path)));
}

std::unique_ptr<UserText> UserText::given(const std::string& text) {
    std::unique_ptr<UserText> user_text(new UserText(-1, "the text given"));
    user_text->text_ = text;
    return user_text;
}

UserText::~UserText() {
    if (fd_ > STDIN_FILENO) ::close(fd_);
}

size_t UserText::read(char* buffer, size_t size, int keys_fd) {
    const size_t count = fd_ < 0           ? take_given(buffer, size)
                         : !ahead_.empty() ? take_ahead(buffer, size)
                                           : read_descriptor(buffer, size, keys_fd);
    keep_title_head(head_, buffer, count);
    return count;
}

size_t UserText::take_given(char* buffer, size_t size) {
    const size_t count = std::min(size, text_.size() - offset_);
    text_.copy(buffer, count, offset_);
    offset_ += count;
    return count;
}

size_t UserText::take_ahead(char* buffer, size_t size) {
    const size_t count = std::min(size, ahead_.size());
    ahead_.copy(buffer, count);
    ahead_.erase(0, count);
    return count;
}

std::string UserText::first_bytes(size_t count, int keys_fd) {
    if (fd_ < 0) return text_.substr(0, count);
    if (!read_ahead_) {
        read_ahead_ = true;
        ahead_.resize(count);
        ahead_.resize(read_descriptor(&ahead_[0], count, keys_fd));
    }
    return ahead_;
}

// A signal noted just before a read would not end it: the read waits
// until there is something to read, checking for one, and for a key, as it
// waits. A key ends the text there; the reading loop then sees it.
size_t UserText::read_descriptor(char* buffer, size_t size, int keys_fd) {
    for (;;) {
        if (!wait_readable(fd_, keys_fd)) return 0;
        const ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0) return static_cast<size_t>(n);
        if ((errno == EINTR || errno == EAGAIN) && caught_signal() == 0) continue;
        if (caught_signal() == 0) failure_ = name_ + ": " + std::strerror(errno);
        return 0;
    }
}

bool UserText::would_wait() const {
    if (fd_ < 0 || !ahead_.empty()) return false;
    pollfd text{fd_, POLLIN, 0};
    return ::poll(&text, 1, 0) == 0;
}

std::string UserText::title() const { return text_title(head_); }
