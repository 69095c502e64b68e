#include "platform/host/server_audio.h"

#include <algorithm>

#include "seam/ym3812.h"

namespace {

// Events of at most a tenth of a second each, so that the server starts on
// the first one soon, as its own modules send theirs.
const size_t EVENT_SAMPLES = 4096;
// How far the samples sent may run ahead of the listener: enough for the
// reading's thread to be late now and then without a gap in the sound,
// little enough that a long text is not held whole by the server.
const std::chrono::milliseconds LEAD(300);

}  // namespace

void ServerAudio::samples(const int16_t* data, size_t count) {
    for (size_t at = 0; at < count && !stop_.made(); at += EVENT_SAMPLES) {
        if (!sent_) {
            sent_ = true;
            first_sent_ = std::chrono::steady_clock::now();
        }
        replies_.send(audio_event(data + at, std::min(EVENT_SAMPLES, count - at), SAMPLE_RATE_HZ));
    }
}

// The card's clock counts the samples sent since the first.
void ServerAudio::pace(uint64_t clock_ns) {
    if (!sent_ || stop_.made()) return;
    const auto played_at = first_sent_ + std::chrono::nanoseconds(clock_ns);
    stop_.wait_until(played_at - LEAD);
}
