#include "platform/host/kept_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host/quoting.h"
#include "platform/host/sink.h"

namespace {

const int WRITING = O_WRONLY | O_CLOEXEC;

}  // namespace

// O_EXCL tells a file made here from one that was there. A symbolic link
// whose target does not exist yet fails both ways; its target is created
// through it then, and not removed, since the link was there.
KeptFile::KeptFile(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), WRITING | O_CREAT | O_EXCL, 0666);
    created_ = fd_ >= 0;
    if (fd_ < 0 && errno == EEXIST) fd_ = ::open(path.c_str(), WRITING);
    if (fd_ < 0 && errno == ENOENT) fd_ = ::open(path.c_str(), WRITING | O_CREAT, 0666);
    if (fd_ < 0) throw SinkError(quoted_name(path) + ": " + std::strerror(errno));
}

KeptFile::~KeptFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool KeptFile::empty() {
    struct stat status {};
    return ::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode) || ::ftruncate(fd_, 0) == 0;
}

void KeptFile::close() {
    const int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0) throw SinkError(quoted_name(path_) + ": " + std::strerror(errno));
}

void KeptFile::abandon() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    if (created_) ::unlink(path_.c_str());
}
