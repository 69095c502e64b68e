// The sound as FLAC, written here rather than through libsndfile, which
// keeps an MD5 of the samples, copies them into 32 bits and encodes them on
// one thread: the frames (flac_frame.h) are made on several
// (flac_encoders.h) and written in order as they are made, in writes of
// some 256 KiB that each end on a frame's end: in half the time of a write
// for each span, and a file cut between two writes (kill -9) decodes whole,
// by flac -t and flac -d too. The file is emptied and its header written
// only when the reading begins (kept_file.h). The header leaves the number
// of samples unknown until the end, so that a program killed midway leaves
// a file that decodes as far as it was written; the header with the totals
// is written over it when the reading ends, however it ends, where the file
// can seek (not a FIFO).
#ifndef FM_LUKIJA_FLAC_FILE_H
#define FM_LUKIJA_FLAC_FILE_H

#include <memory>
#include <string>
#include <vector>

#include "platform/host/flac_encoders.h"
#include "platform/host/kept_file.h"
#include "platform/host/sink.h"
#include "seam/ym3812.h"

class FlacFile : public HostSink {
public:
    // Throws SinkError when the file cannot be opened.
    // Throws SinkError when the file cannot be opened; the samples are at
    // rate_hz.
    FlacFile(const std::string& path, ReadingTitle title, uint32_t rate_hz = SAMPLE_RATE_HZ);

    bool takes_audio() const override { return true; }
    // Throws SinkError when the header cannot be written.
    void begin() override;
    void samples(const int16_t* data, size_t count) override;
    void finish(uint64_t end_ns, Ending ending) override;

private:
    // The spans made so far, in order; while the encoders hold all they may,
    // or with every_span all of them, waiting for each.
    void write_frames(bool every_span);
    // The block to the file.
    void write_block();
    [[noreturn]] void fail(int error);

    std::string path_;
    std::unique_ptr<KeptFile> kept_;
    ReadingTitle title_source_;
    uint32_t rate_hz_;
    std::string title_;  // from begin on
    bool begun_ = false;
    bool seekable_ = false;
    std::unique_ptr<FlacEncoders> encoders_;  // from begin on
    std::vector<int16_t> span_;               // samples not yet handed to the encoders
    std::vector<char> block_;                 // frames not yet written
    std::vector<size_t> span_ends_;           // where each span's frames end in the block
    uint64_t written_bytes_ = 0;              // of the file, before the block
    uint64_t total_samples_ = 0;
    bool failed_ = false;  // named in a SinkError already
};

#endif
