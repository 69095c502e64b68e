/*
 * Runs speak-trace in a shell and turns what it prints into a ProgramTrace or a plain string. The
 * two trace functions only build a command; trace_of reads its pipe line by line, keeps every raw
 * line and picks out events, end time and exit code, which bytes_of can then filter. words_of_text
 * reads a pipe of its own and returns the output unparsed.
 */
#include "support/program_trace.h"

#include <sys/wait.h>
#include <cstdio>

std::string ProgramTrace::bytes_of(const std::string& kinds) const {
    std::string bytes;
    // A 'W' is passed over even when kinds names it, so register values never mix with output
    // bytes.
    for (const TraceEvent& event : events)
        if (event.kind != 'W' && kinds.find(event.kind) != std::string::npos) bytes += static_cast<char>(event.value);
    return bytes;
}

namespace {

ProgramTrace trace_of(const std::string& command) {
    ProgramTrace trace;
    FILE* pipe = ::popen((std::string(SPEAK_TRACE) + " " + command).c_str(), "r");
    if (pipe == nullptr) return trace;
    char line[128];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        trace.lines.push_back(text);
        unsigned ms, first, second;
        char kind;
        int code;
        // The field count tells the lines apart: "120 W a0 3f" fills four, "120 O 41" three, with
        // the value in first.
        const int fields = std::sscanf(line, "%u %c %x %x", &ms, &kind, &first, &second);
        if (fields == 4 && kind == 'W')
            trace.events.push_back({ms, kind, uint8_t(first), uint8_t(second)});
        else if (fields == 3 && (kind == 'O' || kind == 'C'))
            trace.events.push_back({ms, kind, 0, uint8_t(first)});
        else if (std::sscanf(line, "end %u", &ms) == 1)
            trace.end_ms = ms;
        else if (std::sscanf(line, "exit %d", &code) == 1)
            trace.exit_code = code;
    }
    const int status = ::pclose(pipe);
    // -1 also stands for a process that did not exit normally.
    trace.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return trace;
}

}  // namespace

ProgramTrace trace_program(const std::string& arguments) { return trace_of("program " + arguments); }

ProgramTrace trace_text(const std::string& path, const std::string& arguments) {
    return trace_of("text " + arguments + " < '" + path + "'");
}

std::string words_of_text(const std::string& path) {
    std::string words;
    FILE* pipe = ::popen((std::string(SPEAK_TRACE) + " words < '" + path + "'").c_str(), "r");
    if (pipe == nullptr) return words;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) words.append(buffer, n);
    ::pclose(pipe);
    return words;
}
