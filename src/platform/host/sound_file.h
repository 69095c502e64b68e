// A sound file of the reading in MP3 or Opus, the lossy formats of
// sound_format.h but Ogg Vorbis (vorbis_file.h; the lossless ones are
// wav_file.h's and flac_file.h's), 16-bit mono, written through libsndfile as fast as the chip's output is
// rendered, resampled on the way to the format's rate. The file is emptied
// and its header written only when the reading begins (kept_file.h); it
// reads as far as it was written when a program is killed midway, and is
// completed when the reading ends, however it ends. libsndfile's error
// state is checked after every write and before the close: its MP3 writer
// reports a full disk only there, returning the full count and closing
// without an error.
#ifndef FM_LUKIJA_SOUND_FILE_H
#define FM_LUKIJA_SOUND_FILE_H

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/kept_file.h"
#include "platform/host/resampler.h"
#include "platform/host/sink.h"
#include "platform/host/sound_format.h"

typedef struct sf_private_tag SNDFILE;

class SoundFile : public HostSink {
public:
    // Throws SinkError when the file cannot be opened; the sound is
    // resampled to rate_hz, one the format holds.
    SoundFile(const std::string& path, const SoundFormat& format, uint32_t rate_hz);
    ~SoundFile() override;
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    // The title (Latin-1, asked for as the reading begins) and the program's
    // name and version, as tags: Opus comments, and MP3's ID3 (mp3_tags.h).
    void tag(ReadingTitle title, const std::string& software) {
        title_ = std::move(title);
        software_ = software;
    }

    bool takes_audio() const override { return true; }
    // Throws SinkError when the header cannot be written.
    void begin() override;
    void samples(const int16_t* data, size_t count) override;
    void finish(uint64_t end_ns, Ending ending) override;

private:
    void set_tags();
    bool write_floats(const std::vector<float>& data);
    [[noreturn]] void fail(const std::string& reason);

    std::string path_;
    std::unique_ptr<KeptFile> kept_;  // the file at path_
    int fd_;
    const SoundFormat& format_;
    uint32_t rate_hz_;
    SNDFILE* file_ = nullptr;               // from begin on
    std::unique_ptr<Resampler> resampler_;  // from begin on
    bool failed_ = false;                   // named in a SinkError already
    ReadingTitle title_;
    std::string software_;
    std::optional<std::string> mp3_title_;  // its tags to write once it is complete
};

#endif
