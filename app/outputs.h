// Where the sound and the echo go, as the options say: the files checked
// before anything is written, then the session's sinks and its echo.
#ifndef FM_LUKIJA_OUTPUTS_H
#define FM_LUKIJA_OUTPUTS_H

#include "options.h"
#include "platform/host/host_session.h"

// Ends the program with one line and exit status 2 for a file named twice,
// the text among them, and for sound meant for a terminal.
void refuse_conflicting_outputs(const HostOptions& options);

// The sound files and the VGM log, or the speakers when there is neither.
// Throws SinkError for a file that cannot be created.
void add_sinks(HostSession& session, const HostOptions& options);

Echo echo_for(const HostOptions& options);

#endif
