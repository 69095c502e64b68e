// The register writes of a reading, each at the sample it lands on, and
// their replay through a synthesis core.
#ifndef FM_LUKIJA_REGISTER_LOG_H
#define FM_LUKIJA_REGISTER_LOG_H

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/host/core_choice.h"

struct LoggedWrite {
    uint64_t sample;
    uint8_t reg;
    uint8_t value;
};

// The end of a wait of the speech, after the first writes_before writes.
struct LoggedWait {
    size_t writes_before;
    uint64_t sample;
};

struct RegisterLog {
    std::vector<LoggedWrite> writes;
    std::vector<LoggedWait> waits;
    uint64_t end_sample = 0;
};

// The writes of a script that drives the core's chip functions on the host
// platform, with the chip probed at 0x388 and reset first.
RegisterLog log_of(const std::function<void()>& script);

// The writes and waits of the whole program, fm_lukija_entry, reading the
// book to its end. It runs in a child process with no terminal and its output discarded.
RegisterLog book_log();

// The log's output through a synthesizer with the given core.
std::vector<int16_t> render(CoreKind core, const RegisterLog& log);

#endif
