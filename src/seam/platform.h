// The one seam between the core and the machine.
//
// The core (driver, text, speech, opl, data) reaches the outside world only
// through these functions. Each platform supplies them once, chosen at link
// time, from a folder beside this file:
//   recording/  records everything on a virtual clock (unit tests, speak-trace)
//   host/       Linux: emulated card, terminal, sinks
//   dos/        the DOS .EXE: BIOS, DOS and IN/OUT
//   web/        the page: emulated card, audio clock, keys (WebAssembly)
// (and tests/fuzz a null one, for the fuzz targets)
// One more service has a header of its own: a byte of a large table
// (seam/large_table.h).
#ifndef FM_LUKIJA_PLATFORM_H
#define FM_LUKIJA_PLATFORM_H

#include <cstddef>
#include <cstdint>

#include "seam/text_length.h"

// Write one byte to an I/O port. Called by opl_write only (the chip's
// address port and data port); every call is one bus access.
void port_write(uint16_t port, uint8_t value);

// Read one byte from an I/O port. Called by opl_write for its recovery reads
// and by opl_detect for the status register. Each read must take at least
// one ISA bus cycle of chip time: the driver's recovery waits are counted in
// reads.
uint8_t port_read(uint16_t port);

// The value of an environment variable, matched by its exact name, or
// nullptr when it is not set. Called once, for BLASTER, at start-up. The
// text stays valid until the program ends.
const char* env_lookup(const char* name);

// Write bytes to standard output, code page 437. Unbuffered where standard
// output is a terminal, so that each echoed letter shows as it is spoken.
void stdout_write(const char* bytes, size_t count);

// A zero-terminated text on standard output ("%s").
inline void stdout_print(const char* text) { stdout_write(text, length_of(text)); }

// Put one character directly on the console, not through standard output
// (a redirected standard output does not catch it). Code page 437.
void console_put(char c);

// 1 when a key is waiting, else 0. Must not consume the key: the phoneme
// player, the line speaker and the reading loop all see the same key.
int key_waiting();

// Read one key without echo. Called only while key_waiting() is 1.
void key_read();

// Block for wait_ms milliseconds. The speech's whole timing rests on it.
void wait_ms(uint16_t wait_ms);

// The probe's wait for timer 1: at least 80 microseconds of chip time must
// pass before opl_detect reads the status again.
void probe_wait();

// The next bytes of the user's text, at most size of them, into buffer;
// 0 at the text's end. Called by the text input only, and only when the
// entry reads the user's text, until it has returned 0. A platform that
// fails to read reports the failure itself and returns 0, so that what was
// read before is still spoken.
size_t text_read(char* buffer, size_t size);

// 1 when text_read would have to wait for the user's next bytes (a
// terminal, or a pipe whose writer has not written them yet); 0 when it
// would return at once, with bytes or at the end, as a file's always does.
// Called by the text input between lines only, so that what has come is
// spoken before the wait.
int text_would_wait();

#endif
