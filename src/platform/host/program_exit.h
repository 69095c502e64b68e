// How the program ends on Linux, and every line it writes on standard error,
// warnings and errors alike, each in one place.
#ifndef FM_LUKIJA_PROGRAM_EXIT_H
#define FM_LUKIJA_PROGRAM_EXIT_H

#include <string>
#include <vector>

class HostSession;

// The exit status of a text with nothing to read.
constexpr int NOTHING_TO_READ_STATUS = 1;

// Writes "fm-lukija: ", the message and a line end on standard error, in one
// write.
void say(const std::string& message);

// Ends the program, its outputs complete, with each error said on a line of
// its own. A caught ending signal decides the exit status, as the program
// dies of it; else any error makes it 2; else it is code's low byte.
[[noreturn]] void end_program(const std::vector<std::string>& errors, int code = 0);

// Ends the program for an error that cuts the reading short: the session's
// outputs are completed first (or left as they were, when the reading had
// not begun), and whatever fails in that is said after it.
[[noreturn]] void end_program_for(const std::string& error, HostSession& session);

#endif
