// The manual page: clean under mandoc's lint, and in step with --help.
#include <cstdio>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "host/run_program.h"

namespace {

struct Command {
    std::string out;  // standard output and standard error
    int status = -1;
};

Command run(const std::string& command) {
    Command result;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// mandoc's terminal output marks bold and underlined letters by striking
// them over with backspaces.
std::string plain(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i + 1 < text.size() && text[i + 1] == '\b') {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Every option a text names: -x or --long-name after a blank, a comma or an
// opening bracket.
std::set<std::string> options_named(const std::string& text) {
    static const std::regex OPTION("(^|[\\s,\\[(])(--[a-z][a-z0-9-]*|-[a-zA-Z])\\b");
    std::set<std::string> options;
    for (std::sregex_iterator it(text.begin(), text.end(), OPTION), end; it != end; ++it) options.insert((*it)[2]);
    return options;
}

// The OPTIONS section of the rendered page, up to the next heading.
std::string options_section(const std::string& page) {
    const size_t start = page.find("\nOPTIONS\n");
    if (start == std::string::npos) return "";
    const std::regex next_heading("\n[A-Z]");
    std::smatch match;
    const std::string rest = page.substr(start + 9);
    return std::regex_search(rest, match, next_heading) ? rest.substr(0, static_cast<size_t>(match.position())) : rest;
}

TEST(Manual, IsCleanUnderMandocsLint) {
    const Command lint = run(std::string("mandoc -T lint ") + MANUAL_PAGE);
    EXPECT_EQ(lint.out, "");
    EXPECT_EQ(lint.status, 0);
}

TEST(Manual, NamesTheOptionsThatHelpNames) {
    const Command page = run(std::string("mandoc -T ascii ") + MANUAL_PAGE);
    ASSERT_EQ(page.status, 0) << page.out;
    const std::set<std::string> in_manual = options_named(options_section(plain(page.out)));
    const ProgramResult help = run_program({"--help"});
    ASSERT_EQ(help.status, 0);
    const std::set<std::string> in_help = options_named(help.out);
    EXPECT_GT(in_help.size(), 10u);
    EXPECT_EQ(in_manual, in_help);
}

}  // namespace
