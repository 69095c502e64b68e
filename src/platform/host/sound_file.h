// A sound file of the reading in one of the formats of sound_format.h, 16-bit
// mono, written as fast as the chip's output is rendered; resampled on the
// way for a format that cannot hold the chip's rate. Its header is completed
// when the reading ends, however it ends.
//
// At the chip's rate the samples reach the file in blocks of 256 KiB, each
// starting on a multiple of 256 KiB in the file: the kernel takes such
// writes in a third of the time of the many small ones that the waits of
// the speech would make, and in two thirds of the time of blocks as large
// that start just after the 44 bytes of a WAV header.
#ifndef FM_LUKIJA_SOUND_FILE_H
#define FM_LUKIJA_SOUND_FILE_H

#include <memory>
#include <string>
#include <vector>

#include "platform/host/resampler.h"
#include "platform/host/sink.h"
#include "platform/host/sound_format.h"

typedef struct sf_private_tag SNDFILE;

class SoundFile : public HostSink {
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
    void opened(const SoundFormat& format, int fd);
    bool write_floats(const std::vector<float>& data);
    // The block to the file; false when the file fails.
    bool write_block();
    [[noreturn]] void fail(const std::string& reason);

    std::string path_;
    SNDFILE* file_ = nullptr;
    std::unique_ptr<Resampler> resampler_;  // for a rate other than the chip's
    std::vector<int16_t> block_;            // samples not yet written, at the chip's rate
    size_t block_samples_ = 0;              // what the block holds when it is written
    bool failed_ = false;                   // named in a SinkError already
};

#endif
