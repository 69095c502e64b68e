// The recording platform: the seam of platform.h on a virtual clock that only
// waits advance, with every port write, byte of output and key read recorded.
#ifndef FM_LUKIJA_RECORDING_PLATFORM_H
#define FM_LUKIJA_RECORDING_PLATFORM_H

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// 'w' a port write, 'r' a port read (value 0), 'p' the probe's wait (port 0).
struct RecordedPortAccess {
    uint32_t ms;
    char kind;
    uint16_t port;
    uint8_t value;
};

// One line of a timeline: 'W' a register write that reached the chip (an
// address-port write followed by a write to the port above it), 'O' a byte on
// standard output, 'C' a byte put on the console, 'K' a key read.
struct RecordedEvent {
    uint32_t ms;
    char kind;
    uint8_t reg;  // 'W' only
    uint8_t value;
};

struct Recording {
    uint32_t now_ms = 0;
    std::vector<RecordedEvent> events;
    std::vector<RecordedPortAccess> ports;
    bool record_port_reads = true;  // off for long runs: 41 reads per write
    int probe_waits = 0;

    // What the status port reads before and after the probe's wait; a chip
    // that answers gives 0x00 and 0xC0. Every other port read gives 0xFF.
    uint8_t status_before_wait = 0xFF;
    uint8_t status_after_wait = 0xFF;

    std::vector<uint32_t> key_times_ms;  // a key becomes waiting at each
    size_t keys_read = 0;
    size_t key_tests = 0;  // calls of key_waiting: on the host each is a system call
    std::map<std::string, std::string> environment;

    // The user's text that text_read hands over, at most text_chunk bytes a
    // call (0: as many as asked); from text_file instead where it is set.
    std::string text;
    size_t text_at = 0;
    size_t text_chunk = 0;
    FILE* text_file = nullptr;
    // Offsets in text where its writer pauses, as a typist does: text_read
    // hands no bytes across one, and text_would_wait is 1 there until the
    // next text_read.
    std::vector<size_t> text_pauses;

    // Ports of the last address-port write, for pairing it with its value.
    int address_port = -1;
    uint8_t address_value = 0;
    // The chip sits where the driver last wrote a register number: the status
    // port reads there.
    int status_port = -1;
};

extern Recording recording;

// A fresh recording, and the core as the program starts (reset_core_state:
// no chip chosen, no bank loaded).
void reset_recording();

// The chip as the probe finds it: answering (0x00, 0xC0) or absent.
void script_chip(bool answers);

// The events of one kind, in order.
std::vector<RecordedEvent> events_of(char kind);

// The register writes that reached the chip, as (register, value) pairs.
std::vector<std::pair<uint8_t, uint8_t>> register_writes();

// The port accesses run-length encoded, for example "w388 r388x6 w389 r389x35".
std::string port_signature();

// The bytes of standard output ('O') or of the console ('C') as a string.
std::string output_of(char kind);

// One event as a timeline line: "<ms> W <reg> <value>", "<ms> O <byte>",
// "<ms> C <byte>" or "<ms> K", numbers in hexadecimal but the time.
std::string event_line(const RecordedEvent& event);

// The events as timeline lines, each ended by a line feed.
std::string timeline_of(const std::vector<RecordedEvent>& events);

#endif
