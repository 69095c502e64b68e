// The host's side of the seam: the core's port operations reach an emulated
// card, its console the Linux terminal, its waits a clock that the chosen
// outputs pace.
#ifndef FM_LUKIJA_HOST_PLATFORM_H
#define FM_LUKIJA_HOST_PLATFORM_H

#include <chrono>
#include <cstdint>

#include "platform/host/console.h"
#include "platform/host/emulated_card.h"

struct HostSession {
    EmulatedCard card;
    Console console;
    // When set, each wait blocks until the wall clock has caught up with the
    // card's virtual clock; when clear, the reading runs as fast as it can.
    bool real_time = true;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// The session the seam's functions act on; set by the front end before the
// entry runs and cleared after it.
extern HostSession* host_session;

#endif
