// The chip's output handed to the speech-dispatcher server, which plays it
// (speech-dispatcher 0.11 and later): sent as it is rendered, paced so that
// it keeps a little ahead of the listener, and no more once the server asks
// the module to stop. The server then silences what it still holds itself.
#ifndef FM_LUKIJA_SERVER_AUDIO_H
#define FM_LUKIJA_SERVER_AUDIO_H

#include <chrono>

#include "platform/host/sink.h"
#include "platform/host/speechd_protocol.h"
#include "platform/host/stop_request.h"

class ServerAudio : public HostSink {
public:
    ServerAudio(ModuleReplies& replies, StopRequest& stop) : replies_(replies), stop_(stop) {}

    bool takes_audio() const override { return true; }
    bool live() const override { return true; }
    void samples(const int16_t* data, size_t count) override;
    void pace(uint64_t clock_ns) override;
    void finish(uint64_t, Ending) override {}

private:
    ModuleReplies& replies_;
    StopRequest& stop_;
    bool sent_ = false;
    std::chrono::steady_clock::time_point first_sent_;  // when the server began to play
};

#endif
