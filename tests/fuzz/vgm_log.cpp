// The VGM log's file under any writes at any times and a write that fails
// where the input says (a file size limit): read back, the file's header
// counts whole commands that are there, to the end command where the log
// was finished, and waits that reach the writes it holds.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "file_sink_input.h"
#include "fuzz_input.h"
#include "platform/host/vgm_log.h"

namespace {

uint32_t u32_at(const std::string& bytes, size_t at) {
    return uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8 | uint8_t(bytes[at + 2]) << 16 |
           uint32_t(uint8_t(bytes[at + 3])) << 24;
}

std::string file_bytes(const std::string& path) {
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string path = fresh_path("x.vgm");
    const long limit = size_limit(data[0], 8);
    bool failed = false;
    size_t writes = 0;
    {
        VgmLog log(path, [] { return "FUZZ"; });
        const FileSizeLimit limited(limit);
        uint64_t clock_ns = 0;
        try {
            log.begin();
            // A write for each three bytes: the time since the last, in
            // microseconds up to a minute, then the register and its value.
            for (size_t at = 1; at + 3 <= size; at += 3, ++writes) {
                clock_ns += uint64_t(data[at] | data[at + 1] << 8) * 1000 * (data[at] % 2 == 0 ? 1 : 900);
                log.register_written(clock_ns, data[at + 2], data[at + 1]);
            }
        } catch (const SinkError&) {
            failed = true;
        }
        try {
            log.finish(clock_ns, Ending::finished);
        } catch (const SinkError&) {
            failed = true;
        }
    }
    const std::string bytes = file_bytes(path);
    if (bytes.size() < 0x80) {
        check(failed, "a log without its header is a failure");
        return 0;
    }
    check(bytes.compare(0, 4, "Vgm ") == 0, "a VGM log");
    const size_t end = u32_at(bytes, 0x04) + 4;
    check(end <= bytes.size(), "the commands the header counts are there");
    uint64_t waited = 0;
    size_t logged = 0;
    size_t at = 0x80;
    for (; at + 3 <= end && bytes[at] != 0x66; at += 3) {
        check(bytes[at] == 0x5A || bytes[at] == 0x61, "a write or a wait");
        if (bytes[at] == 0x5A) ++logged;
        if (bytes[at] == 0x61) waited += uint8_t(bytes[at + 1]) | uint8_t(bytes[at + 2]) << 8;
    }
    check(waited >= u32_at(bytes, 0x18), "the header's samples are waited");
    check(logged <= writes, "no write but those made");
    check(failed || (at < end && bytes[at] == 0x66 && logged == writes), "a finished log holds every write and ends");
    return 0;
}
