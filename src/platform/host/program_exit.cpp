#include "platform/host/program_exit.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Dying of SIGPIPE says that a pipe's reader has gone, as the programs of a
// pipeline say it: the write that met the closed pipe is not named again.
void end_program(const std::vector<std::string>& errors, int code) {
    const int signal = caught_signal();
    const std::string broken_pipe = std::string(": ") + std::strerror(EPIPE);
    for (const std::string& error : errors)
        if (signal != SIGPIPE || error.size() < broken_pipe.size() ||
            error.compare(error.size() - broken_pipe.size(), broken_pipe.size(), broken_pipe) != 0)
            say(error);
    if (signal != 0) die_of(signal);
    std::exit(errors.empty() ? code & 0xFF : ERROR_STATUS);
}

void end_program_for(const std::string& error, HostSession& session) {
    std::vector<std::string> errors{error};
    for (std::string& closing : session.close(Ending::abandoned)) errors.push_back(std::move(closing));
    end_program(errors);
}
