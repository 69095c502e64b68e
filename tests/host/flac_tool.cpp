/*
 * Has the flac command-line program read a file twice, once to test it and once to decode it
 * through a pipe into raw 16-bit samples; a pipe that can't be opened leaves the samples empty.
 */
#include "host/flac_tool.h"

#include <cstdio>

#include <sys/wait.h>

namespace {

std::string quoted(const std::string& path) {
    std::string out = "'";
    // A quote in the path closes the string, adds an escaped quote and opens the string again:
    // it's becomes 'it'\''s'.
    for (const char c : path) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

FlacToolReading read_with_flac_tool(const std::string& path) {
    FlacToolReading reading;
    const int status = std::system(("flac --test --silent " + quoted(path) + " 2>/dev/null").c_str());
    reading.tested = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const std::string decode =
        "flac --decode --silent --stdout --force-raw-format --endian=little --sign=signed " + quoted(path);
    FILE* pipe = ::popen((decode + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return reading;
    unsigned char bytes[2];
    while (std::fread(bytes, 1, 2, pipe) == 2)
        reading.samples.push_back(static_cast<int16_t>(bytes[0] | bytes[1] << 8));
    ::pclose(pipe);
    return reading;
}
