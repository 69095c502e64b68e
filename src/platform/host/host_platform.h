// The host's side of the seam: the core's port operations reach the card of
// a host session (emulated, or with --ports the one in the machine), its
// console the Linux terminal, its waits the session's clock, which the chosen
// sinks pace.
#ifndef FM_LUKIJA_HOST_PLATFORM_H
#define FM_LUKIJA_HOST_PLATFORM_H

#include "platform/host/host_session.h"

// The session the seam's functions act on; set by the front end before the
// entry runs and cleared after it.
extern HostSession* host_session;

#endif
