// A sound file of the reading, WAV or (when the name ends in .flac) FLAC,
// 16-bit mono at the chip's own rate, written as fast as the chip's output is
// rendered. Its header is completed when the reading ends, however it ends.
// The samples reach the file in blocks of 256 KiB, each starting on a
// multiple of 256 KiB in the file: the kernel takes such writes in a third
// of the time of the many small ones that the waits of the speech would
// make, and in two thirds of the time of blocks as large that start just
// after the 44 bytes of a WAV header.
#ifndef FM_LUKIJA_SOUND_FILE_H
#define FM_LUKIJA_SOUND_FILE_H

#include <string>
#include <vector>

#include "platform/host/sink.h"

typedef struct sf_private_tag SNDFILE;

class SoundFile : public Sink {
public:
    // Throws SinkError when the file cannot be created.
    explicit SoundFile(const std::string& path);
    ~SoundFile() override;
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    bool takes_audio() const override { return true; }
    void samples(const int16_t* data, size_t count) override;
    void finish(uint64_t end_ns, Ending ending) override;

private:
    // The block to the file; false when the file fails.
    bool write_block();
    [[noreturn]] void fail(const std::string& reason);

    std::string path_;
    SNDFILE* file_ = nullptr;
    std::vector<int16_t> block_;  // samples not yet written
    size_t block_samples_ = 0;    // what the block holds when it is written
    bool failed_ = false;         // named in a SinkError already
};

#endif
