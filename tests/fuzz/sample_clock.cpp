// The card's clock and the VGM log over a reading of any length: spans of
// up to 2^56 ns from the input, so that a few of them pass the 103 and 116
// hours where ns x rate wraps in 64 bits. Every sample count is the exact
// one, and the log read back holds every write it took, its header counting
// its waits, never more than 32 bits hold.
#include <cstdint>
#include <vector>

#include "emulator/emulated_card.h"
#include "emulator/vgm_encoder.h"
#include "fuzz_input.h"

namespace {

uint64_t exact(uint64_t ns, uint64_t rate_hz) {
    return static_cast<uint64_t>(static_cast<unsigned __int128>(ns) * rate_hz / NS_PER_SECOND);
}

uint32_t u32_at(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EmulatedCard card;
    VgmEncoder vgm;
    size_t logged = 0;
    uint64_t last_logged_sample = 0;
    for (size_t at = 0; at + 8 <= size; at += 8) {
        uint64_t span = 0;
        for (int i = 0; i < 7; ++i) span = span << 8 | data[at + i];
        if (card.clock_ns() > UINT64_MAX - span) break;
        card.advance_ns(span);
        const uint64_t ns = card.clock_ns();
        check(card.clock_sample() == exact(ns, SAMPLE_RATE_HZ), "the card's sample is exact");
        check(sample_period_at(ns, 44100) == exact(ns, 44100), "VGM's sample is exact");
        if (vgm.register_written(ns, data[at + 7], data[at + 7])) {
            ++logged;
            last_logged_sample = exact(ns, 44100);
        }
    }
    vgm.finish(card.clock_ns(), "T");
    std::vector<uint8_t> log = vgm.header();
    const std::vector<uint8_t> body = vgm.take();
    log.insert(log.end(), body.begin(), body.end());
    check(u32_at(log, 0x04) + 4 == log.size(), "the EOF offset is the log's size");
    uint64_t waited = 0;
    size_t writes = 0;
    size_t at = VgmEncoder::HEADER_SIZE;
    for (; at < log.size() && log[at] != 0x66; at += 3) {
        check(log[at] == 0x5A || log[at] == 0x61, "a write or a wait");
        if (log[at] == 0x5A) ++writes;
        if (log[at] == 0x61) waited += log[at + 1] | log[at + 2] << 8;
    }
    check(at < log.size(), "the end command");
    check(writes == logged, "every write taken is in the log");
    check(waited == u32_at(log, 0x18), "the header counts the waits");
    // A write is logged at most 39 samples before its time; a full log
    // ends at its last write.
    check(waited + 40 > last_logged_sample && waited <= UINT32_MAX, "the waits reach the last write, within 32 bits");
    return 0;
}
