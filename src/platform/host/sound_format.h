// The sound file formats the host writes: which a name asks for, the rate
// each holds and how hard libsndfile compresses it.
#ifndef FM_LUKIJA_SOUND_FORMAT_H
#define FM_LUKIJA_SOUND_FORMAT_H

#include <cstdint>
#include <string>

struct SoundFormat {
    const char* extension;     // in lower case, with its dot
    int sndfile_format;        // SF_FORMAT_* container and encoding
    uint32_t rate_hz;          // the chip's own rate, or the one the sound is resampled to
    double level;              // SFC_SET_COMPRESSION_LEVEL's, 0 to 1, or NO_LEVEL for libsndfile's default
    int bitrate_mode;          // SFC_SET_BITRATE_MODE's, or NO_BITRATE_MODE for libsndfile's default
    const uint32_t* rates_hz;  // the only rates it holds, ending in 0; nullptr: any from LOWEST_RATE_HZ to the chip's
};

const double NO_LEVEL = -1;
const int NO_BITRATE_MODE = -1;

extern const SoundFormat& WAV_FORMAT;
extern const SoundFormat& FLAC_FORMAT;
extern const SoundFormat& VORBIS_FORMAT;

// The format whose extension ends path, in any case, or nullptr.
const SoundFormat* sound_format_named(const std::string& path);

// The extensions known, for a message: ".wav, .flac, .ogg, .opus or .mp3".
std::string sound_format_list();

// The lowest and highest rate a sound file may be given (--sample-rate): a
// telephone's, and the chip's own, which holds every sample there is.
const uint32_t LOWEST_RATE_HZ = 8000;

// Empty when the format holds the rate, else what it does hold, for a
// message: "8000, 12000, 16000, 24000 or 48000 Hz".
std::string rates_refused(const SoundFormat& format, uint32_t rate_hz);

// The format of --wav: FLAC for a name ending in .flac, nullptr for a name
// that asks for another format -o writes (x.mp3), else WAV.
const SoundFormat* wav_option_format(const std::string& path);

#endif
