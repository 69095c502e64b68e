// Preloaded into the binary by ProgramCommand::fail_closing: closing a file
// whose path begins with FM_LUKIJA_FAILING_CLOSE closes it and then fails
// with EIO, as a network file system reports a write that it could not
// complete. Both ways the program closes files: close (libsndfile, the
// terminal) and fclose.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace {

bool closing_fails(int fd) {
    const char* failing = std::getenv("FM_LUKIJA_FAILING_CLOSE");
    if (failing == nullptr || fd < 0) return false;
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path);
    return length >= 0 && std::string(path, static_cast<size_t>(length)).rfind(failing, 0) == 0;
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int close(int fd) {
    static const auto real_close = next<int (*)(int)>("close");
    const bool fails = closing_fails(fd);
    const int result = real_close(fd);
    if (result != 0 || !fails) return result;
    errno = EIO;
    return -1;
}

extern "C" int fclose(std::FILE* file) {
    static const auto real_fclose = next<int (*)(std::FILE*)>("fclose");
    const bool fails = closing_fails(fileno(file));
    const int result = real_fclose(file);
    if (result != 0 || !fails) return result;
    errno = EIO;
    return EOF;
}
