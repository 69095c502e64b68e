// The bytes of a VGM 1.51 register log: every register write that reached
// the chip, in order, as YM3812 write commands, with the waits between them
// in VGM's 44100 Hz samples; then the end command and a GD3 tag. The header
// is known only at the end: whoever stores the log writes header() first as
// a place holder and again over it when the log is finished; one written
// over it midway counts the commands made so far, which a player plays to
// their end.
#ifndef FM_LUKIJA_VGM_ENCODER_H
#define FM_LUKIJA_VGM_ENCODER_H

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class VgmEncoder {
public:
    static const uint32_t HEADER_SIZE = 0x80;

    // The header for the log as it stands: its size and samples so far, and
    // the GD3 tag once finished.
    std::vector<uint8_t> header() const;
    // The header of a log that cannot be gone back to, as on a pipe: its
    // EOF offset 0, which players take as the file's end, and no counts.
    static std::vector<uint8_t> streamed_header();

    // Logs the write; false, when the log is full, logs nothing from it on:
    // the header counts samples and bytes in 32 bits, which a log passes
    // after 27 hours (2^32 samples at 44100 Hz).
    bool register_written(uint64_t clock_ns, uint8_t reg, uint8_t value);
    bool full() const { return full_; }

    // The wait up to end_ns (or to where a full log stopped), the end command
    // and the GD3 tag, whose track title is in Latin-1.
    void finish(uint64_t end_ns, const std::string& title);

    // The bytes after the header made since the last call.
    std::vector<uint8_t> take();

private:
    void wait_until(uint64_t sample);
    void put(std::initializer_list<uint8_t> bytes);

    std::vector<uint8_t> pending_;
    uint64_t logged_samples_ = 0;  // where the commands so far have brought a player
    uint32_t size_ = HEADER_SIZE;  // the log's bytes so far, the header's included
    uint32_t gd3_at_ = 0;          // where the GD3 tag begins, once finished
    bool full_ = false;
};

#endif
