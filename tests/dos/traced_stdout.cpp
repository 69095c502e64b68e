#include "dos/traced_stdout.h"

#include <cstdio>

TracedStdout traced_dos_stdout(const std::string& arguments) {
    TracedStdout out;
    FILE* pipe = ::popen((std::string(SPEAK_TRACE) + " program " + arguments).c_str(), "r");
    if (pipe == nullptr) return out;
    char line[128];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        unsigned ms, byte;
        char kind;
        if (std::sscanf(line, "%u %c %x", &ms, &kind, &byte) != 3 || kind != 'O') continue;
        if (byte == '\n') {
            out.bytes += '\r';
            out.ms.push_back(ms);
        }
        out.bytes += static_cast<char>(byte);
        out.ms.push_back(ms);
    }
    ::pclose(pipe);
    return out;
}
