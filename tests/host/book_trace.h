// The whole reading of the stored book as speak-trace program traces it on
// the recording platform, with each event placed on the emulated card's
// clock. That clock counts the bus time of every port access besides the
// waits: opl_write makes 2 port writes and 41 reads, 43 us, and its value
// lands 8 us in. The probe's two status reads and its wait, 0.1 ms in all,
// are left out.
#ifndef FM_LUKIJA_BOOK_TRACE_H
#define FM_LUKIJA_BOOK_TRACE_H

#include <cstdint>
#include <string>
#include <vector>

struct TracedWrite {
    uint64_t clock_ns;
    uint8_t reg;
    uint8_t value;
};

struct BookTrace {
    std::vector<TracedWrite> writes;
    std::vector<uint64_t> display_ns;  // when each byte of standard output and the direct console was shown
    uint64_t end_ns = 0;               // the card's clock when the program ends
};

BookTrace trace_book();

// What the program shows of the stored book on standard output without a
// terminal, standard output and direct console together, in UTF-8: the
// frozen reading's echo (tests/host/book.echo). Each display byte is one
// character of it.
std::string book_echo();

// True when a write keys a note on: register 0xB0-0xB8 with bit 5 set.
inline bool is_note_on(uint8_t reg, uint8_t value) { return reg >= 0xB0 && reg <= 0xB8 && (value & 0x20) != 0; }

#endif
