// What the fuzz targets of the file writers share: a file of their own, a
// file size limit for the run, and blocks of samples handed to a writer as
// the input says.
#ifndef FM_LUKIJA_FILE_SINK_INPUT_H
#define FM_LUKIJA_FILE_SINK_INPUT_H

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "platform/host/sink.h"

// Files may grow to bytes at most while this lives (none: no limit), their
// writes past it failing with EFBIG as under `ulimit -f`.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limited{static_cast<rlim_t>(bytes), before_.rlim_max};
        if (bytes > 0) ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
};

// A file size limit from a byte of the input: none for 0, else the byte in
// steps of 2^shift bytes.
inline long size_limit(uint8_t byte, unsigned shift) { return byte == 0 ? -1 : long(byte) << shift; }

// The path of name in a folder of the fuzz run's own, with no file there.
inline std::string fresh_path(const std::string& name) {
    static const std::string folder = [] {
        char made[] = "/tmp/fm-lukija-fuzz-XXXXXX";
        return std::string(::mkdtemp(made));
    }();
    const std::string path = folder + "/" + name;
    ::unlink(path.c_str());
    return path;
}

// Begins the writer, hands it a block for each byte pair of the input from
// at on, of samples_in(pair) samples, sample(n) the nth of the whole, and
// finishes it. The samples handed over go to given; true when the writer
// failed.
template <typename Count, typename Sample>
bool write_blocks(HostSink& writer, const uint8_t* data, size_t size, size_t at, Count samples_in, Sample sample,
                  std::vector<int16_t>& given) {
    bool failed = false;
    try {
        writer.begin();
        for (; at + 2 <= size; at += 2) {
            std::vector<int16_t> block(samples_in(data[at] | data[at + 1] << 8));
            for (size_t i = 0; i < block.size(); ++i) block[i] = sample(given.size() + i);
            given.insert(given.end(), block.begin(), block.end());
            writer.samples(block.data(), block.size());
        }
    } catch (const SinkError&) {
        failed = true;
    }
    try {
        writer.finish(0, Ending::finished);
    } catch (const SinkError&) {
        failed = true;
    }
    return failed;
}

#endif
