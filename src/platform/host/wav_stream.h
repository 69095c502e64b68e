// The sound as a WAV on a descriptor that cannot seek, such as a pipe:
// libsndfile writes a WAV only where it can go back to complete the header,
// so this header gives the lengths as 0xFFFFFFFF, as a stream's WAV does,
// which readers take as "to the end of the data". 16-bit mono at the chip's
// rate.
#ifndef FM_LUKIJA_WAV_STREAM_H
#define FM_LUKIJA_WAV_STREAM_H

#include <string>

#include "platform/host/sink.h"

class WavStream : public HostSink {
public:
    // Writes the header; throws SinkError, naming name, when it cannot.
    WavStream(int fd, const std::string& name);

    bool takes_audio() const override { return true; }
    void samples(const int16_t* data, size_t count) override;
    void finish(uint64_t, Ending) override {}

private:
    void put(const std::string& bytes);

    int fd_;
    std::string name_;
    bool failed_ = false;  // named in a SinkError already
};

#endif
