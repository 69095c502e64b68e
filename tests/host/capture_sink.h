// A sink that keeps what it is handed: the samples, and each register write
// with its time on the card's clock.
#ifndef FM_LUKIJA_CAPTURE_SINK_H
#define FM_LUKIJA_CAPTURE_SINK_H

#include <cstdint>
#include <vector>

#include "platform/host/sink.h"

struct CapturedWrite {
    uint64_t clock_ns;
    uint8_t reg;
    uint8_t value;
};

struct Capture {
    std::vector<int16_t> samples;
    std::vector<CapturedWrite> writes;
    bool finished = false;
};

class CaptureSink : public HostSink {
public:
    explicit CaptureSink(Capture& capture) : capture_(capture) {}
    bool takes_audio() const override { return true; }
    void samples(const int16_t* data, size_t count) override {
        capture_.samples.insert(capture_.samples.end(), data, data + count);
    }
    void register_written(uint64_t clock_ns, uint8_t reg, uint8_t value) override {
        capture_.writes.push_back({clock_ns, reg, value});
    }
    void finish(uint64_t, Ending) override { capture_.finished = true; }

private:
    Capture& capture_;
};

#endif
