// The whole program on the recording platform, through speak-trace program.
// speak-trace runs the core under AddressSanitizer and UBSan built not to
// recover: any report ends it with a non-zero status, which every test checks.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Trace {
    std::vector<std::string> lines;
    std::string screen;  // standard output and console bytes, in order
    std::vector<std::pair<int, int>> writes;
    int status = -1;  // as pclose gives it: 0 for a clean exit with status 0
};

Trace trace_program(const std::string& arguments) {
    Trace trace;
    FILE* pipe = ::popen((std::string(SPEAK_TRACE) + " program " + arguments).c_str(), "r");
    char line[128];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        trace.lines.push_back(text);
        unsigned ms, reg, value;
        char kind;
        if (std::sscanf(line, "%u %c %x %x", &ms, &kind, &reg, &value) == 4 && kind == 'W')
            trace.writes.emplace_back(reg, value);
        else if (std::sscanf(line, "%u %c %x", &ms, &kind, &value) == 3 && (kind == 'O' || kind == 'C'))
            trace.screen += static_cast<char>(value);
    }
    trace.status = ::pclose(pipe);
    return trace;
}

std::vector<std::string> screen_lines(const std::string& screen) {
    std::vector<std::string> lines;
    std::istringstream in(screen);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The last 244 register writes are the closing reset: 0x00-0xF3 cleared in order.
bool ends_with_the_reset(const Trace& trace) {
    const size_t count = trace.writes.size();
    if (count < 244) return false;
    for (size_t i = 0; i < 244; ++i)
        if (trace.writes[count - 244 + i] != std::make_pair(int(i), 0)) return false;
    return true;
}

TEST(ProgramTrace, ReadsTheWholeBookAndEndsSilent) {
    const Trace trace = trace_program("");
    ASSERT_EQ(trace.status, 0) << "speak-trace failed; its report is above";
    ASSERT_GE(trace.lines.size(), 2u);
    EXPECT_EQ(trace.lines.back(), "exit 0");
    const std::string& end_line = trace.lines[trace.lines.size() - 2];
    ASSERT_EQ(end_line.rfind("end ", 0), 0u);
    std::cout << "whole book: " << end_line.substr(4) << " ms of virtual time, " << trace.writes.size()
              << " register writes\n";

    const std::vector<std::string> lines = screen_lines(trace.screen);
    ASSERT_EQ(lines.size(), 2u + 4 + 48);  // title, empty line, four headings and 48 verses
    EXPECT_EQ(lines[0], "JOONA - ");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "ENSIMM\x8EINEN LUKU - ");
    EXPECT_EQ(lines[19], "TOINEN LUKU - ");  // after chapter 1's sixteen verses
    for (size_t n = 2; n < lines.size(); ++n) EXPECT_GE(lines[n].size(), 10u) << "line " << n;

    // The reading's last key-on write to 0xB0 is followed by a key-off before
    // the closing reset clears every register.
    ASSERT_TRUE(ends_with_the_reset(trace));
    int last_key_register = -1;
    for (size_t i = 0; i + 244 < trace.writes.size(); ++i)
        if (trace.writes[i].first == 0xB0) last_key_register = trace.writes[i].second;
    EXPECT_EQ(last_key_register, 0x00);
}

TEST(ProgramTrace, KeyDuringTheTitleStillEndsWithExitZero) {
    const Trace trace = trace_program("--key-at 300");
    ASSERT_EQ(trace.status, 0) << "speak-trace failed; its report is above";
    EXPECT_EQ(trace.lines.back(), "exit 0");
    // The title is cut short; the first pass sees the key, so only the empty
    // pending verse follows: its line end.
    const std::vector<std::string> lines = screen_lines(trace.screen);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 3), "JOO");
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(ends_with_the_reset(trace));
}

TEST(ProgramTrace, NoChipPrintsTheStatusAndExitsMinusOne) {
    const Trace trace = trace_program("--no-chip");
    ASSERT_EQ(trace.status, 0) << "speak-trace failed; its report is above";
    EXPECT_EQ(trace.lines.back(), "exit -1");
    EXPECT_EQ(trace.screen, "OPL2 not detected at 0x388\n");
    EXPECT_EQ(trace.writes.size(), 6u);  // the probe's own, nothing more
}

}  // namespace
