// fm-lukija on Linux: the emulated card, the terminal and the speakers, then
// the entry.
#include <memory>

#include "driver/entry.h"
#include "platform/host/host_platform.h"
#include "platform/host/live_audio.h"
#include "platform/host/signals.h"

int main() {
    HostSession session;
    catch_signals(session.console);
    session.add_sink(std::make_unique<LiveAudio>());
    host_session = &session;
    const int code = fm_lukija_entry();
    session.close(Ending::finished);
    host_session = nullptr;
    if (const int signal = caught_signal()) die_of(signal);
    return code & 0xFF;
}
