/*
 * Runs the flac and metaflac tools on one file through the shell and gathers their answers into a
 * single FlacToolReading. Testing, decoding, analysis and the STREAMINFO listing are separate
 * runs, so a failed test does not keep the later ones from filling their fields. A pipe that
 * cannot be opened ends the reading early with what it holds so far.
 */
#include "host/flac_tool.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

namespace {

std::string quoted(const std::string& path) {
    std::string out = "'";
    // Nothing can be escaped inside single quotes, so a quote closes them, adds an escaped one and
    // reopens them: it's becomes 'it'\''s'.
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
    // Low byte first, as the command asks: 0x00, 0x80 gives -32768.
    while (std::fread(bytes, 1, 2, pipe) == 2)
        reading.samples.push_back(static_cast<int16_t>(bytes[0] | bytes[1] << 8));
    ::pclose(pipe);

    const std::string analysis = path + ".ana";
    if (std::system(("flac --analyze --silent -o " + quoted(analysis) + " " + quoted(path) + " 2>/dev/null").c_str()) ==
        0) {
        std::ifstream frames(analysis);
        for (std::string line; std::getline(frames, line);) {
            const size_t bits = line.find("\tbits=");
            // The 6 skips the tab and "bits="; 1200 bits give 150 bytes.
            if (line.rfind("frame=", 0) == 0 && bits != std::string::npos)
                reading.frame_bytes.push_back(static_cast<uint32_t>(std::stoul(line.substr(bits + 6)) / 8));
        }
        std::remove(analysis.c_str());
    }
    pipe = ::popen(("metaflac --list --block-type=STREAMINFO " + quoted(path) + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return reading;
    std::string listing;
    for (char line[256]; std::fgets(line, sizeof line, pipe) != nullptr;) listing += line;
    ::pclose(pipe);
    const auto value_after = [&](const std::string& label) -> uint32_t {
        // A label missing from the listing gives 0.
        const size_t at = listing.find(label);
        return at == std::string::npos ? 0 : static_cast<uint32_t>(std::stoul(listing.substr(at + label.size())));
    };
    reading.min_frame_bytes = value_after("minimum framesize: ");
    reading.max_frame_bytes = value_after("maximum framesize: ");
    return reading;
}
