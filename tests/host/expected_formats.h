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
};

inline const ExpectedFormat EXPECTED_FORMATS[] = {
    {"out.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 49716, true},
    {"out.FLAC", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 49716, true},
    {"out.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 24000, false},
    {"out.Opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, false},
    {"out.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 24000, false},
};

#endif
