// A VGM register log of the reading in a file (see vgm_encoder.h). Any VGM
// player plays it back on its own emulator or on a real chip. The header
// and the GD3 tag are completed when the reading ends, however it ends.
#ifndef FM_LUKIJA_VGM_LOG_H
#define FM_LUKIJA_VGM_LOG_H

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "emulator/vgm_encoder.h"
#include "platform/host/sink.h"

class VgmLog : public HostSink {
public:
    // The GD3 tag's track title, in Latin-1, asked for when the reading
    // ends: a user's text gives its title line only as it is read.
    using Title = std::function<std::string()>;

    // Throws SinkError when the file cannot be created.
    VgmLog(const std::string& path, Title title);
    // The log on a descriptor of its own, named name in messages: finished
    // as a file where it can seek back to its header, else streamed.
    VgmLog(int fd, const std::string& name, Title title);
    VgmLog(const VgmLog&) = delete;
    VgmLog& operator=(const VgmLog&) = delete;

    void register_written(uint64_t clock_ns, uint8_t reg, uint8_t value) override;
    void finish(uint64_t end_ns, Ending ending) override;

private:
    void start();
    void put(const std::vector<uint8_t>& bytes);
    [[noreturn]] void fail();

    std::string path_;
    Title title_;
    bool streamed_ = false;
    VgmEncoder encoder_;
    // Closed by finish, which reports a failure to close; the closer runs
    // only for a file that has failed, whose error is named already, and for
    // a sink that is never finished, as in a test.
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
};

#endif
