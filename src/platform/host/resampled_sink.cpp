/*
 * Each block passes through the resampler and then pass_on to the wrapped sink; finish drains the
 * filter's tail the same way before completing that sink, as nothing may follow its finish.
 */
#include "platform/host/resampled_sink.h"

#include <cmath>
#include <utility>

#include "seam/ym3812.h"

ResampledSink::ResampledSink(std::unique_ptr<HostSink> sink, uint32_t rate_hz)
    : sink_(std::move(sink)), resampler_(SAMPLE_RATE_HZ, rate_hz) {}

// A sink that failed on the last samples is still finished: its file keeps
// what reached it.
void ResampledSink::finish(uint64_t end_ns, Ending ending) {
    if (ending != Ending::abandoned) {
        try {
            pass_on(resampler_.drain());
        } catch (const HostError&) {
            sink_->finish(end_ns, ending);
            throw;
        }
    }
    sink_->finish(end_ns, ending);
}

void ResampledSink::pass_on(const std::vector<float>& resampled) {
    samples_.resize(resampled.size());
    for (size_t i = 0; i < resampled.size(); ++i) {
        // Full scale 1.0 gives 32768, one past the limit, so it is clamped to 32767 before the
        // cast, which is undefined out of range.
        const float scaled = std::nearbyint(resampled[i] * 32768.0f);
        samples_[i] = static_cast<int16_t>(scaled > INT16_MAX ? INT16_MAX : scaled < INT16_MIN ? INT16_MIN : scaled);
    }
    if (!samples_.empty()) sink_->samples(samples_.data(), samples_.size());
}
