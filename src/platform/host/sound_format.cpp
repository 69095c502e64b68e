#include "platform/host/sound_format.h"

#include <cctype>

#include <sndfile.h>

#include "platform/ym3812.h"

namespace {

// MP3 (LAME) and Opus hold 48000 Hz at most, and Opus no rate between it and
// 24000 Hz: the chip's 49716 Hz is resampled to 48000 Hz for them.
const uint32_t RESAMPLED_RATE_HZ = 48000;

const SoundFormat FORMATS[] = {
    {".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, SAMPLE_RATE_HZ},
    {".flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, SAMPLE_RATE_HZ},
    {".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, SAMPLE_RATE_HZ},
    {".opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, RESAMPLED_RATE_HZ},
    {".mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, RESAMPLED_RATE_HZ},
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
    const SoundFormat& flac = FORMATS[1];
    if (ends_with(path, flac.extension, false)) return &flac;
    // A name that asks for another format would get WAV data under it.
    const SoundFormat* named = sound_format_named(path);
    return named == nullptr || named == &WAV_FORMAT ? &WAV_FORMAT : nullptr;
}
