// Runs the real fm-lukija binary with a given environment and arguments.
#ifndef FM_LUKIJA_RUN_PROGRAM_H
#define FM_LUKIJA_RUN_PROGRAM_H

#include <map>
#include <string>
#include <vector>

struct ProgramResult {
    std::string out;  // standard output
    std::string err;  // standard error
    int status;       // exit status, or 128 + the signal that ended it
};

// Starts the binary with exactly these environment variables (plus PATH), no
// controlling terminal and standard input from /dev/null.
ProgramResult run_program(const std::vector<std::string>& arguments,
                          const std::map<std::string, std::string>& environment = {});

#endif
