#include "platform/host/vgm_log.h"
#include "platform/host/quoting.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

// How much of the log may reach the file before its header counts it: a
// program killed midway leaves a log that plays up to the last update.
const size_t HEADER_UPDATE_BYTES = 16384;

const char LOG_FULL[] = "a VGM log ends here: its header counts at most 2^32 samples at 44100 Hz (27 hours) and 4 GiB";

}  // namespace

VgmLog::VgmLog(const std::string& path, ReadingTitle title) : name_(quoted_name(path)), title_(std::move(title)) {
    kept_.emplace(path);
}

VgmLog::VgmLog(int fd, const std::string& name, ReadingTitle title)
    : name_(name), given_fd_(fd), title_(std::move(title)) {}

// The header is written at once, so that a file that cannot be written is
// known as the reading begins; its counts are filled in as it grows.
void VgmLog::begin() {
    errno = 0;
    if (kept_) {
        if (!kept_->empty()) fail();
        file_.reset(::fdopen(kept_->fd(), "wb"));
        if (file_ == nullptr) fail();
        kept_->release();
    } else {
        open_descriptor();
    }
    put(streamed_ ? VgmEncoder::streamed_header() : encoder_.header());
    put(encoder_.take());
    if (std::fflush(file_.get()) != 0) fail();
}

// Standard output stays open for the echo's last bytes, whatever becomes of
// the log: the log writes through a descriptor of its own.
void VgmLog::open_descriptor() {
    header_at_ = ::lseek(given_fd_, 0, SEEK_CUR);
    streamed_ = header_at_ < 0 || (::fcntl(given_fd_, F_GETFL) & O_APPEND) != 0;
    const int own = ::fcntl(given_fd_, F_DUPFD_CLOEXEC, 0);
    if (own < 0) fail();
    file_.reset(::fdopen(own, "wb"));
    if (file_ == nullptr) {
        ::close(own);
        fail();
    }
}

void VgmLog::register_written(uint64_t clock_ns, uint8_t reg, uint8_t value) {
    if (failed_) return;
    if (!encoder_.register_written(clock_ns, reg, value)) {
        // The log is complete up to its last write, its header true.
        finish(clock_ns, Ending::interrupted);
        failed_ = true;
        throw SinkError(name_ + ": " + LOG_FULL);
    }
    if (file_ == nullptr) return;
    put(encoder_.take());
    if (unheaded_bytes_ >= HEADER_UPDATE_BYTES && !streamed_) update_header();
}

void VgmLog::update_header() {
    errno = 0;
    if (std::fflush(file_.get()) != 0) fail();
    const std::vector<uint8_t> header = encoder_.header();
    if (::pwrite(::fileno(file_.get()), header.data(), header.size(), header_at_) !=
        static_cast<ssize_t>(header.size()))
        fail();
    unheaded_bytes_ = 0;
}

void VgmLog::finish(uint64_t end_ns, Ending ending) {
    if (ending == Ending::abandoned && file_ == nullptr) {
        if (kept_) kept_->abandon();
        return;
    }
    if (file_ == nullptr && !failed_) begin();
    if (file_ == nullptr) return;
    encoder_.finish(end_ns, title_());
    put(encoder_.take());
    errno = 0;
    if (!streamed_) {
        if (std::fseek(file_.get(), header_at_, SEEK_SET) != 0) fail();
        put(encoder_.header());
    }
    if (std::fclose(file_.release()) != 0) fail();
}

void VgmLog::put(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return;  // whose data() may be null, which fwrite must not be given
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) fail();
    unheaded_bytes_ += bytes.size();
}

// A log that cannot be written is not completed: what reached the file of
// its last commands is not known. It is closed at once and named once.
void VgmLog::fail() {
    const std::string message = name_ + ": " + std::strerror(errno);
    file_.reset();
    failed_ = true;
    throw SinkError(message);
}
