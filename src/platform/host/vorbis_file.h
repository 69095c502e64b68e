// An Ogg Vorbis file of the reading: one logical stream, its spans encoded
// side by side on threads of their own and their packets joined in order.
//
// A Vorbis packet is a window of the sound that overlaps its neighbours by
// half, so a span cannot simply follow another. Each span is encoded with a
// lead of the sound on either side; the two encoders of neighbouring spans
// see the same sound in the lead, and their windows lie on one grid (every
// span begins on a multiple of 1024 samples, and a window's end moves by a
// quarter of a block's size). Where two windows in a row of one encoder are
// also the other's (the same end and size), the stream goes on from the
// first to the second: the overlap between them is that of two windows of
// the same sound, as within one encoder's stream, so the seam makes no
// click. Granules are rewritten to count from the reading's start, so that
// every decoder finds the exact length. Two spans whose windows never meet
// in the lead are encoded again as one.
//
// Resampled to the format's rate, as SoundFile does; the title and the
// program in the comment header. Pages are written as they are joined,
// every write checked: a file cut short (a kill, a full disk) reads up to
// its last whole page. Memory is bounded by the spans in flight.
#ifndef FM_LUKIJA_VORBIS_FILE_H
#define FM_LUKIJA_VORBIS_FILE_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <ogg/ogg.h>

#include "platform/host/kept_file.h"
#include "platform/host/resampler.h"
#include "platform/host/sink.h"
#include "platform/host/vorbis_encoder.h"

// How the sound is cut: a span's length and the lead on each side, in
// samples at the file's rate, both multiples of 1024, the span at least
// twice the lead.
struct VorbisSpans {
    size_t span_samples;
    size_t lead_samples;
};

class VorbisFile : public HostSink {
public:
    // Throws SinkError when the file cannot be opened.
    VorbisFile(const std::string& path, uint32_t rate_hz, ReadingTitle title, const std::string& software,
               const VorbisSpans& spans);
    ~VorbisFile() override;
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    bool takes_audio() const override { return true; }
    // Throws SinkError when the headers cannot be written.
    void begin() override;
    void samples(const int16_t* data, size_t count) override;
    void finish(uint64_t end_ns, Ending ending) override;

private:
    struct Span {
        uint64_t from;  // its first sample in the reading
        std::vector<float> input;
        EncodedSpan encoded;
        std::thread encoder;
    };

    void take(const std::vector<float>& resampled);
    void start_span(size_t count);
    void join_spans();
    // The first span's packets up to its seam with the next (or all, for the
    // last span) into the stream.
    void write_first_span(bool last);
    void write_packet(const EncodedSpan& span, const VorbisPacket& packet, uint64_t from, bool last);
    void write_pages(bool flush);
    [[noreturn]] void fail(const std::string& reason);

    std::string path_;
    std::unique_ptr<KeptFile> kept_;
    uint32_t rate_hz_;
    ReadingTitle title_;
    std::string software_;
    VorbisSpans spans_;
    size_t spans_in_flight_;
    std::unique_ptr<Resampler> resampler_;  // from begin on
    bool begun_ = false;
    bool failed_ = false;         // named in a SinkError already
    std::vector<float> pending_;  // the sound not yet in a span's input, from pending_from_
    uint64_t pending_from_ = 0;
    uint64_t next_cut_;  // where the span being gathered ends
    std::deque<Span> spans_queued_;
    size_t first_packet_ = 0;  // of the first span's, where the stream goes on
    ogg_stream_state stream_;
    int64_t packet_number_ = 0;
};

// The spans the program cuts: 30 s at 16000 Hz, with a lead of a quarter of a
// second, encoded twice. Half that lead still finds every seam in the bench's
// prose; a quarter of it misses some, and each miss encodes a span again.
extern const VorbisSpans READING_SPANS;

#endif
