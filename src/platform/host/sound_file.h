// A sound file of the reading in one of the formats of sound_format.h, 16-bit
// mono, written as fast as the chip's output is rendered; resampled on the
// way for a format that cannot hold the chip's rate. Its header is completed
// when the reading ends, however it ends.
#ifndef FM_LUKIJA_SOUND_FILE_H
#define FM_LUKIJA_SOUND_FILE_H

#include <memory>
#include <string>

#include "platform/host/resampler.h"
#include "platform/host/sink.h"
#include "platform/host/sound_format.h"

typedef struct sf_private_tag SNDFILE;

class SoundFile : public Sink {
public:
    // Throws SinkError when the file cannot be created.
    SoundFile(const std::string& path, const SoundFormat& format);
    // Into an open descriptor that can seek, named name in errors; the
    // descriptor stays open.
    SoundFile(int fd, const std::string& name, const SoundFormat& format);
    ~SoundFile() override;
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    bool takes_audio() const override { return true; }
    void samples(const int16_t* data, size_t count) override;
    void finish(uint64_t end_ns, Ending ending) override;

private:
    void opened(const SoundFormat& format);
    bool write_floats(const std::vector<float>& data);
    [[noreturn]] void fail(const std::string& reason);

    std::string path_;
    SNDFILE* file_ = nullptr;
    std::unique_ptr<Resampler> resampler_;  // for a rate other than the chip's
    bool failed_ = false;                   // named in a SinkError already
};

#endif
