// A VGM register log of the reading in a file (see vgm_encoder.h). Any VGM
// player plays it back on its own emulator or on a real chip. The file is
// emptied and the header written when the reading begins (kept_file.h); the
// header's counts follow the log every 16 KiB, so that a program killed
// midway leaves a log that plays up to there, and the header and the GD3 tag
// are completed when the reading ends, however it ends. On standard output
// the log is finished as a file's where it can seek back to its header,
// and streamed where it cannot: its header then keeps no counts.
#ifndef FM_LUKIJA_VGM_LOG_H
#define FM_LUKIJA_VGM_LOG_H

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "emulator/vgm_encoder.h"
#include "platform/host/kept_file.h"
#include "platform/host/sink.h"

class VgmLog : public HostSink {
public:
    // Throws SinkError when the file cannot be opened; the GD3 tag's track
    // title is asked for when the reading ends.
    VgmLog(const std::string& path, ReadingTitle title);
    // The log on descriptor fd, named name in messages.
    VgmLog(int fd, const std::string& name, ReadingTitle title);
    VgmLog(const VgmLog&) = delete;
    VgmLog& operator=(const VgmLog&) = delete;

    // Throws SinkError when the header cannot be written.
    void begin() override;
    void register_written(uint64_t clock_ns, uint8_t reg, uint8_t value) override;
    void finish(uint64_t end_ns, Ending ending) override;

private:
    void put(const std::vector<uint8_t>& bytes);
    void update_header();
    [[noreturn]] void fail();

    void open_descriptor();

    std::optional<KeptFile> kept_;  // none for a descriptor given
    std::string name_;
    int given_fd_ = -1;
    bool streamed_ = false;  // the header cannot be gone back to
    off_t header_at_ = 0;    // where the header lies in the file
    ReadingTitle title_;
    VgmEncoder encoder_;
    // Closed by finish, which reports a failure to close; the closer runs
    // only for a file that has failed, whose error is named already, and for
    // a sink that is never finished, as in a test.
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;  // from begin on
    size_t unheaded_bytes_ = 0;                // written since the header was
    bool failed_ = false;                      // named in a SinkError already
};

#endif
