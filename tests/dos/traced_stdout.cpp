#include "dos/traced_stdout.h"

#include "support/program_trace.h"

TracedStdout traced_dos_stdout(const std::string& arguments) {
    TracedStdout out;
    for (const TraceEvent& event : trace_program(arguments).events) {
        if (event.kind != 'O') continue;
        if (event.value == '\n') {
            out.bytes += '\r';
            out.ms.push_back(event.ms);
        }
        out.bytes += static_cast<char>(event.value);
        out.ms.push_back(event.ms);
    }
    return out;
}
