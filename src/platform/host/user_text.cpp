#include "platform/host/user_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host/signals.h"

namespace {

const char STANDARD_INPUT[] = "standard input";

// A title line is at most a line of the reading loop's.
const size_t HEAD_BYTES = 1024;

const char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";

// The code points of a valid UTF-8 text up to U+00FF, or the text as it is,
// as Latin-1, when it is no valid UTF-8.
std::string latin1_of(const std::string& text) {
    std::string latin1;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80                   ? 1
                              : lead >= 0xC2 && lead < 0xE0 ? 2
                              : lead >= 0xE0 && lead < 0xF0 ? 3
                              : lead >= 0xF0 && lead < 0xF5 ? 4
                                                            : 0;
        if (length == 0 || i + length > text.size()) return text;
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return text;
            code = code << 6 | (next & 0x3F);
        }
        if (code <= 0xFF) latin1 += static_cast<char>(code);
        i += length;
    }
    return latin1;
}

}  // namespace

// A terminal among the files is not made the controlling one. A folder
// opens but cannot be read: it is named here, before anything is written.
std::unique_ptr<UserText> UserText::file(const std::string& path) {
    if (path == "-") return std::unique_ptr<UserText>(new UserText(STDIN_FILENO, STANDARD_INPUT));
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw TextError(path + ": " + std::strerror(errno));
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        throw TextError(path + ": " + std::strerror(EISDIR));
    }
    return std::unique_ptr<UserText>(new UserText(fd, path));
}

std::unique_ptr<UserText> UserText::given(const std::string& text) {
    std::unique_ptr<UserText> user_text(new UserText(-1, "the text given"));
    user_text->text_ = text;
    return user_text;
}

UserText::~UserText() {
    if (fd_ > STDIN_FILENO) ::close(fd_);
}

size_t UserText::read(char* buffer, size_t size) {
    const size_t count = fd_ < 0 ? take_given(buffer, size) : read_descriptor(buffer, size);
    if (head_.size() < HEAD_BYTES) head_.append(buffer, std::min(count, HEAD_BYTES - head_.size()));
    return count;
}

size_t UserText::take_given(char* buffer, size_t size) {
    const size_t count = std::min(size, text_.size() - offset_);
    text_.copy(buffer, count, offset_);
    offset_ += count;
    return count;
}

size_t UserText::read_descriptor(char* buffer, size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0) return static_cast<size_t>(n);
        if (errno == EINTR && caught_signal() == 0) continue;
        if (caught_signal() == 0) failure_ = name_ + ": " + std::strerror(errno);
        return 0;
    }
}

std::string UserText::title() const {
    size_t start = head_.compare(0, 3, BYTE_ORDER_MARK) == 0 ? 3 : 0;
    for (;;) {
        if (head_.compare(start, 1, "\n") == 0)
            start += 1;
        else if (head_.compare(start, 2, "\r\n") == 0)
            start += 2;
        else
            break;
    }
    std::string line = latin1_of(head_.substr(start, head_.find('\n', start) - start));
    line.erase(line.find_last_not_of(" \t\r") + 1);
    return line;
}
