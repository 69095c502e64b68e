// The sound as a WAV (emulator/wav_header.h), written here rather than by
// libsndfile, whose INFO chunk would hide the id3 chunk from ffmpeg. The
// file is emptied and its header written only when the reading begins
// (kept_file.h). Where the file can seek, the header's lengths follow what
// it holds after every block, so that a program killed midway leaves a
// file that plays as far as it was written, and are completed when the
// reading ends, however it ends. On a descriptor that cannot seek, such as
// a pipe, they are a stream's unknown ones.
//
// The samples reach the file in blocks of 256 KiB, each starting on a
// multiple of 256 KiB in the file: the kernel takes such writes in a third
// of the time of the many small ones that the waits of the speech would
// make, and in two thirds of the time of blocks as large that start just
// after the header.
#ifndef FM_LUKIJA_WAV_FILE_H
#define FM_LUKIJA_WAV_FILE_H

#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/host/kept_file.h"
#include "platform/host/sink.h"
#include "seam/ym3812.h"

class WavFile : public HostSink {
public:
    // Throws SinkError when the file cannot be opened; the samples are at
    // rate_hz.
    WavFile(const std::string& path, ReadingTitle title, uint32_t rate_hz = SAMPLE_RATE_HZ);
    // Into an open descriptor, from where it stands, named name in errors;
    // the descriptor stays open.
    WavFile(int fd, const std::string& name, ReadingTitle title, uint32_t rate_hz = SAMPLE_RATE_HZ);

    bool takes_audio() const override { return true; }
    // Throws SinkError when the header cannot be written.
    void begin() override;
    void samples(const int16_t* data, size_t count) override;
    void finish(uint64_t end_ns, Ending ending) override;

private:
    // The block to the file; false, errno set, when the file fails.
    bool write_block();
    // The header with the lengths of what the file holds; false, errno set,
    // when it cannot be written.
    bool update_header();
    [[noreturn]] void fail(int error);

    std::string name_;
    std::unique_ptr<KeptFile> kept_;  // the file at name_; none for a descriptor given
    int fd_;
    ReadingTitle title_source_;
    uint32_t rate_hz_;
    std::string title_;  // from begin on
    bool begun_ = false;
    bool seekable_ = false;
    off_t start_ = 0;  // where the header begins
    size_t header_bytes_ = 0;
    uint64_t data_bytes_ = 0;  // of the samples, in the file so far
    std::vector<int16_t> block_;
    size_t block_samples_ = 0;  // what the block holds when it is written
    bool failed_ = false;       // named in a SinkError already
};

#endif
