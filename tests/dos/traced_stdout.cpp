/*
 * Turns a trace's output events into the bytes DOS would write, with bytes and ms kept equally
 * long so that one index serves both.
 */
#include "dos/traced_stdout.h"

#include "support/program_trace.h"

namespace {

TracedStdout dos_stdout_of(const ProgramTrace& trace) {
    TracedStdout out;
    for (const TraceEvent& event : trace.events) {
        if (event.kind != 'O') continue;
        if (event.value == '\n') {
            // The CR shares its LF's time: "a\n" gives three bytes, three times.
            out.bytes += '\r';
            out.ms.push_back(event.ms);
        }
        out.bytes += static_cast<char>(event.value);
        out.ms.push_back(event.ms);
    }
    return out;
}

}  // namespace

TracedStdout traced_dos_stdout(const std::string& arguments) { return dos_stdout_of(trace_program(arguments)); }

TracedStdout traced_dos_stdout_of_text(const std::string& path) { return dos_stdout_of(trace_text(path)); }
