// Runs the real fm-lukija binary on a pseudo-terminal of its own, as a user
// at a terminal would: the terminal is its controlling terminal, standard
// input and standard output; standard error is kept apart.
#ifndef FM_LUKIJA_RUN_IN_TERMINAL_H
#define FM_LUKIJA_RUN_IN_TERMINAL_H

#include <string>

#include "host/run_program.h"

// What to do once the cue has appeared on the terminal: type keys, send a
// signal, or close the reading end of standard output, which is then a pipe.
struct TerminalAction {
    std::string cue;
    std::string keys;
    int signal = 0;
    bool close_stdout = false;
};

struct TerminalRun {
    std::string screen;   // everything written to the terminal and to standard output
    std::string err;      // standard error
    int status = -1;      // exit status, or 128 + the signal that ended it
    bool acted = false;   // the cue appeared and the action was done
    bool modes_kept = false;  // the terminal's modes afterwards equal those before
};

TerminalRun run_in_terminal(ProgramCommand command, const TerminalAction& action = {});

#endif
