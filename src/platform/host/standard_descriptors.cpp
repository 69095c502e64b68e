#include "platform/host/standard_descriptors.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool closed[STDERR_FILENO + 1];

}  // namespace

// open gives the lowest free number, which is the closed one.
void open_standard_descriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        closed[fd] = ::fcntl(fd, F_GETFD) < 0 && errno == EBADF;
        if (closed[fd]) ::open("/dev/null", O_RDWR);
    }
}

bool closed_at_start(int fd) { return closed[fd]; }
