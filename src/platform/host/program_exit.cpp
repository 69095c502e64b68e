/*
 * Errors are gathered into one list and said before the program ends, since neither die_of() nor
 * std::exit() comes back to say them.
 */
#include "platform/host/program_exit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/host/host_session.h"
#include "platform/host/signals.h"

namespace {

const int ERROR_STATUS = 2;

}  // namespace

void say(const std::string& message) {
    const std::string line = "fm-lukija: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void end_program(const std::vector<std::string>& errors, int code) {
    for (const std::string& error : errors) say(error);
    // Dying of a signal runs no exit handlers or static destructors, so outputs must be closed by
    // now.
    if (const int signal = caught_signal()) die_of(signal);
    // 259 ends as 3 and 256 as 0; with an error, code is ignored.
    std::exit(errors.empty() ? code & 0xFF : ERROR_STATUS);
}

void end_program_for(const std::string& error, HostSession& session) {
    std::vector<std::string> errors{error};
    for (std::string& closing : session.close(Ending::abandoned)) errors.push_back(std::move(closing));
    end_program(errors);
}
