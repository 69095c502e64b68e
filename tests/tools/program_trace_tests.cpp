// The whole program on the recording platform, through speak-trace program.
// speak-trace runs the core under AddressSanitizer and UBSan built not to
// recover: any report ends it with a non-zero status, which every test checks.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/program_trace.h"

namespace {

using Writes = std::vector<std::pair<uint8_t, uint8_t>>;

Writes writes_of(const ProgramTrace& trace) {
    Writes writes;
    for (const TraceEvent& event : trace.events)
        if (event.kind == 'W') writes.emplace_back(event.reg, event.value);
    return writes;
}

std::vector<std::string> screen_lines(const std::string& screen) {
    std::vector<std::string> lines;
    std::istringstream in(screen);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The last 244 register writes are the closing reset: 0x00-0xF3 cleared in order.
bool ends_with_the_reset(const Writes& writes) {
    const size_t count = writes.size();
    if (count < 244) return false;
    for (size_t i = 0; i < 244; ++i)
        if (writes[count - 244 + i] != std::make_pair(uint8_t(i), uint8_t(0))) return false;
    return true;
}

TEST(ProgramTrace, ReadsTheWholeBookAndEndsSilent) {
    const ProgramTrace trace = trace_program();
    ASSERT_EQ(trace.status, 0) << "speak-trace failed; its report is above";
    EXPECT_EQ(trace.exit_code, 0);
    const Writes writes = writes_of(trace);
    std::cout << "whole book: " << trace.end_ms << " ms of virtual time, " << writes.size() << " register writes\n";

    const std::vector<std::string> lines = screen_lines(trace.bytes_of("OC"));
    ASSERT_EQ(lines.size(), 2u + 4 + 48);  // title, empty line, four headings and 48 verses
    EXPECT_EQ(lines[0], "JOONA - ");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "ENSIMM\x8EINEN LUKU - ");
    EXPECT_EQ(lines[19], "TOINEN LUKU - ");  // after chapter 1's sixteen verses
    for (size_t n = 2; n < lines.size(); ++n) EXPECT_GE(lines[n].size(), 10u) << "line " << n;

    // The reading's last key-on write to 0xB0 is followed by a key-off before
    // the closing reset clears every register.
    ASSERT_TRUE(ends_with_the_reset(writes));
    int last_key_register = -1;
    for (size_t i = 0; i + 244 < writes.size(); ++i)
        if (writes[i].first == 0xB0) last_key_register = writes[i].second;
    EXPECT_EQ(last_key_register, 0x00);
}

TEST(ProgramTrace, KeyDuringTheTitleStillEndsWithExitZero) {
    const ProgramTrace trace = trace_program("--key-at 300");
    ASSERT_EQ(trace.status, 0) << "speak-trace failed; its report is above";
    EXPECT_EQ(trace.exit_code, 0);
    // The title is cut short; the first pass sees the key, so only the empty
    // pending verse follows: its line end.
    const std::vector<std::string> lines = screen_lines(trace.bytes_of("OC"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 3), "JOO");
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(ends_with_the_reset(writes_of(trace)));
}

TEST(ProgramTrace, NoChipPrintsTheStatusAndExitsMinusOne) {
    const ProgramTrace trace = trace_program("--no-chip");
    ASSERT_EQ(trace.status, 0) << "speak-trace failed; its report is above";
    EXPECT_EQ(trace.exit_code, -1);
    EXPECT_EQ(trace.bytes_of("OC"), "OPL2 not detected at 0x388\n");
    EXPECT_EQ(writes_of(trace).size(), 6u);  // the probe's own, nothing more
}

// speak-trace text over the stored book's own file prints what speak-trace
// program prints, line for line, with a key or without.
TEST(ProgramTrace, TheStoredBooksFileReadAsTheUsersTextTracesAsTheStoredBook) {
    for (const char* arguments : {"", "--key-at 300", "--key-at 61000"}) {
        const ProgramTrace book = trace_program(arguments);
        const ProgramTrace text = trace_text(STORED_BOOK_FILE, arguments);
        ASSERT_EQ(text.status, 0) << "speak-trace failed; its report is above";
        EXPECT_TRUE(text.lines == book.lines) << arguments;
    }
}

}  // namespace
