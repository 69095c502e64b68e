#include "platform/host/sound_format.h"

#include <cctype>

#include <sndfile.h>

#include "seam/ym3812.h"

namespace {

// Opus holds 48000 Hz at most, and no rate between it and 24000 Hz.
const uint32_t OPUS_RATE_HZ = 48000;
// The voice has little above 12 kHz: Vorbis and MP3 spend half the work on
// it at 24000 Hz, and MP3 at about the bitrate LAME gives espeak-ng's voice.
const uint32_t SPEECH_RATE_HZ = 24000;

// WAV and FLAC, which the program writes itself (wav_file.h, flac_file.h),
// at the chip's rate, as libsndfile reads them.
const SoundFormat FORMATS[] = {
    {".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, SAMPLE_RATE_HZ, NO_LEVEL},
    {".flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, SAMPLE_RATE_HZ, NO_LEVEL},
    {".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, SPEECH_RATE_HZ, NO_LEVEL},
    {".opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, OPUS_RATE_HZ, NO_LEVEL},
    {".mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, SPEECH_RATE_HZ, 0.8},
};

bool ends_with(const std::string& path, const std::string& end, bool any_case) {
    if (path.size() < end.size()) return false;
    for (size_t i = 0; i < end.size(); ++i) {
        const char c = path[path.size() - end.size() + i];
        if ((any_case ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c) != end[i]) return false;
    }
    return true;
}

}  // namespace

const SoundFormat& WAV_FORMAT = FORMATS[0];
const SoundFormat& FLAC_FORMAT = FORMATS[1];
const SoundFormat& VORBIS_FORMAT = FORMATS[2];

const SoundFormat* sound_format_named(const std::string& path) {
    for (const SoundFormat& format : FORMATS)
        if (ends_with(path, format.extension, true)) return &format;
    return nullptr;
}

std::string sound_format_list() {
    std::string list;
    const size_t count = sizeof FORMATS / sizeof FORMATS[0];
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) list += i + 1 < count ? ", " : " or ";
        list += FORMATS[i].extension;
    }
    return list;
}

const SoundFormat* wav_option_format(const std::string& path) {
    if (ends_with(path, FLAC_FORMAT.extension, false)) return &FLAC_FORMAT;
    // A name that asks for another format would get WAV data under it.
    const SoundFormat* named = sound_format_named(path);
    return named == nullptr || named == &WAV_FORMAT ? &WAV_FORMAT : nullptr;
}
