/*
 * Turns a traced run's millisecond events into nanoseconds on the card's clock, and loads the
 * stored echo.
 */
#include "host/book_trace.h"

#include <fstream>
#include <iterator>

#include "support/program_trace.h"

namespace {

const uint64_t NS_PER_MS = 1000000;
const uint64_t WRITE_NS = 43000;
const uint64_t VALUE_LANDS_NS = 8000;

}  // namespace

BookTrace trace_book() {
    const ProgramTrace program = trace_program();
    BookTrace trace;
    for (const TraceEvent& event : program.events) {
        // Only the writes already placed delay an event: a write at 2 ms after 10 others lands at
        // 2000000 + 430000 + 8000 = 2438000 ns.
        const uint64_t bus_ns = WRITE_NS * trace.writes.size();
        if (event.kind == 'W')
            trace.writes.push_back({event.ms * NS_PER_MS + bus_ns + VALUE_LANDS_NS, event.reg, event.value});
        else if (event.kind == 'O' || event.kind == 'C')
            trace.display_ns.push_back(event.ms * NS_PER_MS + bus_ns);
    }
    trace.end_ns = program.end_ms * NS_PER_MS + WRITE_NS * trace.writes.size();
    return trace;
}

std::string book_echo() {
    std::ifstream file(BOOK_ECHO, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
