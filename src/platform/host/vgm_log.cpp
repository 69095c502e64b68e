#include "platform/host/vgm_log.h"

#include <cerrno>
#include <cstring>

// The header is written at once, so that a file that cannot be written is
// known before the reading begins; its counts are filled in at the end.
VgmLog::VgmLog(const std::string& path, const std::string& title) : path_(path), encoder_(title) {
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) fail();
    put(encoder_.header());
    if (std::fflush(file_) != 0) fail();
}

VgmLog::~VgmLog() {
    if (file_ != nullptr) std::fclose(file_);
}

void VgmLog::register_written(uint64_t clock_ns, uint8_t reg, uint8_t value) {
    encoder_.register_written(clock_ns, reg, value);
    put(encoder_.take());
}

void VgmLog::finish(uint64_t end_ns, Ending) {
    encoder_.finish(end_ns);
    put(encoder_.take());
    errno = 0;
    if (std::fseek(file_, 0, SEEK_SET) != 0) fail();
    put(encoder_.header());
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) fail();
}

void VgmLog::put(const std::vector<uint8_t>& bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail();
}

void VgmLog::fail() const { throw SinkError(path_ + ": " + std::strerror(errno)); }
