// The sound file formats a name asks for, as libsndfile reads them back:
// every extension once, some in capitals, which name the same format.
#ifndef FM_LUKIJA_EXPECTED_FORMATS_H
#define FM_LUKIJA_EXPECTED_FORMATS_H

#include <sndfile.h>

struct ExpectedFormat {
    const char* name;
    int format;
    int rate_hz;
    bool lossless;
    // How far its level may be from the chip's: a 16000 Hz file leaves out
    // what the voice has above 8 kHz, some 8 % of its power.
    double level_within;
};

inline const ExpectedFormat EXPECTED_FORMATS[] = {
    {"out.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 49716, true, 0},
    {"out.FLAC", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 49716, true, 0},
    {"out.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 16000, false, 0.12},
    {"out.Opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, false, 0.05},
    {"out.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 16000, false, 0.12},
};

#endif
