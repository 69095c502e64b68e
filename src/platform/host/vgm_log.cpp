#include "platform/host/vgm_log.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

VgmLog::VgmLog(const std::string& path, Title title) : path_(path), title_(std::move(title)) {
    file_.reset(std::fopen(path.c_str(), "wb"));
    start();
}

// Standard output is left open for the echo's last bytes, whatever becomes
// of the log: the log writes through a descriptor of its own.
VgmLog::VgmLog(int fd, const std::string& name, Title title) : path_(name), title_(std::move(title)) {
    streamed_ = ::lseek(fd, 0, SEEK_CUR) < 0 || (::fcntl(fd, F_GETFL) & O_APPEND) != 0;
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own >= 0) file_.reset(::fdopen(own, "wb"));
    if (own >= 0 && file_ == nullptr) ::close(own);
    start();
}

// The header is written at once, so that a file that cannot be written is
// known before the reading begins; its counts are filled in at the end.
void VgmLog::start() {
    if (file_ == nullptr) fail();
    put(streamed_ ? VgmEncoder::streamed_header() : encoder_.header());
    if (std::fflush(file_.get()) != 0) fail();
}

void VgmLog::register_written(uint64_t clock_ns, uint8_t reg, uint8_t value) {
    if (file_ == nullptr) return;
    encoder_.register_written(clock_ns, reg, value);
    put(encoder_.take());
}

void VgmLog::finish(uint64_t end_ns, Ending) {
    if (file_ == nullptr) return;
    encoder_.finish(end_ns, title_());
    put(encoder_.take());
    errno = 0;
    if (!streamed_) {
        if (std::fseek(file_.get(), 0, SEEK_SET) != 0) fail();
        put(encoder_.header());
    }
    if (std::fclose(file_.release()) != 0) fail();
}

void VgmLog::put(const std::vector<uint8_t>& bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) fail();
}

// A log that cannot be written is not completed: what reached the file of
// its last commands is not known. It is closed at once and named once.
void VgmLog::fail() {
    const std::string message = path_ + ": " + std::strerror(errno);
    file_.reset();
    throw SinkError(message);
}
