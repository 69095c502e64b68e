#include "platform/host/descriptor_write.h"

#include <cerrno>

#include <unistd.h>

#include "platform/host/signals.h"

int write_fully(int fd, const char* bytes, size_t count) {
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) {
            if (caught_signal() == 0) continue;
            return 0;
        }
        // A closed pipe raises SIGPIPE as well, which is noted: the write
        // still failed.
        if (n <= 0) return n < 0 ? errno : EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}
