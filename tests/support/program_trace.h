// speak-trace program and text, run and read back: the whole program's
// timeline on the recording platform, for tests that compare a real run
// with it.
#ifndef FM_LUKIJA_PROGRAM_TRACE_H
#define FM_LUKIJA_PROGRAM_TRACE_H

#include <cstdint>
#include <string>
#include <vector>

// One event line: 'W' a register write (reg, value), 'O' a byte on standard
// output or 'C' a byte on the console (value).
struct TraceEvent {
    uint32_t ms;
    char kind;
    uint8_t reg;
    uint8_t value;
};

struct ProgramTrace {
    std::vector<TraceEvent> events;
    std::vector<std::string> lines;  // as printed, "end" and "exit" lines included
    uint32_t end_ms = 0;
    int exit_code = -2;  // -2 when the trace has no exit line
    int status = -1;     // speak-trace's own exit status

    // The bytes of the events of the given kinds, in order: "OC" is the
    // screen, "O" the redirected standard output.
    std::string bytes_of(const std::string& kinds) const;
};

// arguments go to speak-trace program, for example "--key-at 300".
ProgramTrace trace_program(const std::string& arguments = "");

// The same with the user's text, the file at path, through speak-trace text.
ProgramTrace trace_text(const std::string& path, const std::string& arguments = "");

// What speak-trace words prints for the file at path: each text handed to
// the line speaker, a line each.
std::string words_of_text(const std::string& path);

#endif
