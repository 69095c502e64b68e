// Runs the real fm-lukija binary on a pseudo-terminal of its own, as a user
// at a terminal would: the terminal is its controlling terminal, standard
// input and standard output; standard error is kept apart. The program runs
// in the foreground process group of the terminal's session, under a leader
// that stands in for the shell, so that Ctrl-Z stops it.
#ifndef FM_LUKIJA_RUN_IN_TERMINAL_H
#define FM_LUKIJA_RUN_IN_TERMINAL_H

#include <string>
#include <vector>

#include "host/run_program.h"

// What to do once the cue has appeared on the terminal, after the cue of the
// action before: type keys, send a signal, resize the terminal, suspend the
// program with Ctrl-Z and continue it once it has stopped, or close the
// reading end of standard output, which is then a pipe.
struct TerminalAction {
    std::string cue;
    std::string keys;
    int signal = 0;
    bool resize = false;
    bool suspend = false;
    bool close_stdout = false;
};

// What one action saw.
struct ActionSeen {
    bool done = false;
    bool reading_modes = false;  // at the cue the terminal was in the reading's modes: no echo, non-canonical
    bool stopped = false;        // a suspended program stopped
    bool modes_kept_while_stopped = false;  // and the modes then equalled those before the run
};

struct TerminalRun {
    std::string screen;            // everything written to the terminal and to standard output
    std::string err;               // standard error
    int status = -1;               // exit status, or 128 + the signal that ended it
    bool acted = false;            // every cue appeared and its action was done
    bool modes_kept = false;       // the terminal's modes afterwards equal those before
    std::vector<ActionSeen> seen;  // one for each action
};

TerminalRun run_in_terminal(ProgramCommand command, const std::vector<TerminalAction>& actions = {});

inline TerminalRun run_in_terminal(ProgramCommand command, const TerminalAction& action) {
    return run_in_terminal(std::move(command), std::vector<TerminalAction>{action});
}

#endif
