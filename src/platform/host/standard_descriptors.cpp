#include "platform/host/standard_descriptors.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

// open gives the lowest free number, which is the closed one.
void open_standard_descriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) ::open("/dev/null", O_RDWR);
}
