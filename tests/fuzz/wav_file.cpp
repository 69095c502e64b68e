// The WAV writer under any sequence of blocks and a write that fails where
// the input says (a file size limit, as `ulimit -f` sets one): the file read
// back holds the samples given, from the first, as far as it reached, and
// its header counts exactly those, whatever the title.
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "emulator/wav_header.h"
#include "file_sink_input.h"
#include "fuzz_input.h"
#include "platform/host/wav_file.h"

namespace {

uint32_t u32_at(const std::string& bytes, size_t at) {
    return uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8 | uint8_t(bytes[at + 2]) << 16 |
           uint32_t(uint8_t(bytes[at + 3])) << 24;
}

std::string file_bytes(int fd) {
    struct stat status {};
    ::fstat(fd, &status);
    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    check(::pread(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()), "the file reads back");
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const size_t title_bytes = data[0] % 64;
    if (size < 4 + title_bytes) return 0;
    const std::string title(reinterpret_cast<const char*>(data + 4), title_bytes);
    const long limit = size_limit(data[1], 12);
    const int fd = ::open("/tmp", O_TMPFILE | O_RDWR, 0600);
    check(fd >= 0, "a file to write");
    std::vector<int16_t> given;
    bool failed = false;
    {
        const FileSizeLimit limited(limit);
        WavFile wav(fd, "fuzz", [&title] { return title; });
        const size_t scale = data[2] % 8 + 1;
        failed = write_blocks(
            wav, data, size, 4 + title_bytes, [scale](size_t pair) { return pair * scale; },
            [](size_t n) { return static_cast<int16_t>(n); }, given);
    }
    const std::string bytes = file_bytes(fd);
    ::close(fd);
    if (bytes.empty()) {
        check(failed, "an empty file is a failure");
        return 0;
    }
    const size_t header_bytes = wav_header(title, 0).size();
    check(bytes.size() >= header_bytes, "the header whole");
    check(bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(header_bytes - 8, 4, "data") == 0, "a WAV");
    const uint32_t data_bytes = u32_at(bytes, header_bytes - 4);
    check(data_bytes % 2 == 0 && data_bytes <= bytes.size() - header_bytes, "the data it counts is there");
    check(u32_at(bytes, 4) == header_bytes - 8 + data_bytes, "the RIFF length");
    check(failed || data_bytes == 2 * given.size(), "a finished file holds every sample");
    check(data_bytes / 2 <= given.size(), "no sample but those given");
    for (size_t i = 0; i < data_bytes / 2; ++i)
        check(int16_t(uint8_t(bytes[header_bytes + 2 * i]) | uint8_t(bytes[header_bytes + 2 * i + 1]) << 8) == given[i],
              "the samples in order");
    return 0;
}
