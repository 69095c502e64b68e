#include "dos/traced_stdout.h"

#include <cstdio>

std::string traced_dos_stdout() {
    std::string out;
    FILE* pipe = ::popen((std::string(SPEAK_TRACE) + " program").c_str(), "r");
    if (pipe == nullptr) return out;
    char line[128];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        unsigned ms, byte;
        char kind;
        if (std::sscanf(line, "%u %c %x", &ms, &kind, &byte) != 3 || kind != 'O') continue;
        if (byte == '\n') out += '\r';
        out += static_cast<char>(byte);
    }
    ::pclose(pipe);
    return out;
}
