// A sink of 16-bit samples (a WAV, a FLAC) at another rate than the chip's:
// resampled by libsoxr (resampler.h), each sample rounded to the nearest
// step and held at the 16-bit limits. What the filter holds at the end
// reaches the file however the reading ends.
#ifndef FM_LUKIJA_RESAMPLED_SINK_H
#define FM_LUKIJA_RESAMPLED_SINK_H

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/resampler.h"
#include "platform/host/sink.h"

class ResampledSink : public HostSink {
public:
    // sink takes its samples at rate_hz.
    ResampledSink(std::unique_ptr<HostSink> sink, uint32_t rate_hz);

    bool takes_audio() const override { return true; }
    void begin() override { sink_->begin(); }
    void samples(const int16_t* data, size_t count) override { pass_on(resampler_.resample(data, count)); }
    void finish(uint64_t end_ns, Ending ending) override;

private:
    void pass_on(const std::vector<float>& resampled);

    std::unique_ptr<HostSink> sink_;
    Resampler resampler_;
    std::vector<int16_t> samples_;
};

#endif
