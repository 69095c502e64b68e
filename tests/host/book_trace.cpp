#include "host/book_trace.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const uint64_t NS_PER_MS = 1000000;
const uint64_t WRITE_NS = 43000;
const uint64_t VALUE_LANDS_NS = 8000;

}  // namespace

BookTrace trace_book() {
    BookTrace trace;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(SPEAK_TRACE " program", "r"), ::pclose);
    if (!pipe) std::abort();
    char line[64];
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        unsigned ms = 0;
        char kind = 0;
        unsigned first = 0;
        unsigned second = 0;
        const uint64_t bus_ns = WRITE_NS * trace.writes.size();
        if (std::sscanf(line, "end %u", &ms) == 1) {
            trace.end_ns = ms * NS_PER_MS + bus_ns;
        } else if (std::sscanf(line, "%u %c %x %x", &ms, &kind, &first, &second) >= 3) {
            if (kind == 'W')
                trace.writes.push_back({ms * NS_PER_MS + bus_ns + VALUE_LANDS_NS, uint8_t(first), uint8_t(second)});
            else if (kind == 'O' || kind == 'C')
                trace.display_bytes += static_cast<char>(first);
        }
    }
    return trace;
}
