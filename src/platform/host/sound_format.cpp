#include "platform/host/sound_format.h"

#include <cctype>

#include <sndfile.h>

#include "seam/ym3812.h"

namespace {

// Opus holds 48000 Hz at most, and no rate between it and 24000 Hz.
const uint32_t OPUS_RATE_HZ = 48000;
// Vorbis and MP3 at 16000 Hz, the voice to 8 kHz as espeak-ng's has it (it
// has next to nothing above): a third of the work at 24000 Hz, and at the
// bitrates below LAME keeps no more than 8 kHz at either rate.
const uint32_t SPEECH_RATE_HZ = 16000;

// The bitrates are the highest at which a file of a text is no larger than
// espeak-ng's of the same text piped into opusenc or lame at their
// defaults, though this voice reads a text in a quarter more time than
// espeak-ng's and is brighter (bench/encoding_quality.py measures each
// against the WAV). libsndfile asks libopus for (1 - level) * 250000 + 6000
// bit/s: 20 kbit/s, which this voice's variable bitrate takes to some 26.
const double OPUS_LEVEL = 0.944;
// At 16000 Hz (MPEG-2) libsndfile's average bitrate is 160 - level * 152
// kbit/s, truncated: 20, which this voice takes to some 24. An average one,
// as a variable one, keeps LAME's gapless header, which libsndfile's
// decoder reads to the exact length; a constant one does not.
const double MP3_LEVEL = 0.921;

// libopus's rates, and those of MPEG-1 and 2 layer III.
const uint32_t OPUS_RATES_HZ[] = {8000, 12000, 16000, 24000, 48000, 0};
const uint32_t MP3_RATES_HZ[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000, 0};

// WAV and FLAC, which the program writes itself (wav_file.h, flac_file.h),
// at the chip's rate, as libsndfile reads them.
const SoundFormat FORMATS[] = {
    {".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, SAMPLE_RATE_HZ, NO_LEVEL, NO_BITRATE_MODE, nullptr},
    {".flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, SAMPLE_RATE_HZ, NO_LEVEL, NO_BITRATE_MODE, nullptr},
    {".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, SPEECH_RATE_HZ, NO_LEVEL, NO_BITRATE_MODE, nullptr},
    {".opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, OPUS_RATE_HZ, OPUS_LEVEL, NO_BITRATE_MODE, OPUS_RATES_HZ},
    {".mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, SPEECH_RATE_HZ, MP3_LEVEL, SF_BITRATE_MODE_AVERAGE,
     MP3_RATES_HZ},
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

std::string rates_refused(const SoundFormat& format, uint32_t rate_hz) {
    if (format.rates_hz == nullptr)
        return rate_hz >= LOWEST_RATE_HZ && rate_hz <= SAMPLE_RATE_HZ
                   ? ""
                   : std::to_string(LOWEST_RATE_HZ) + " to " + std::to_string(SAMPLE_RATE_HZ) + " Hz";
    std::string rates;
    for (const uint32_t* rate = format.rates_hz; *rate != 0; ++rate) {
        if (*rate == rate_hz) return "";
        if (rate != format.rates_hz) rates += rate[1] != 0 ? ", " : " or ";
        rates += std::to_string(*rate);
    }
    return rates + " Hz";
}

const SoundFormat* wav_option_format(const std::string& path) {
    if (ends_with(path, FLAC_FORMAT.extension, false)) return &FLAC_FORMAT;
    // A name that asks for another format would get WAV data under it.
    const SoundFormat* named = sound_format_named(path);
    return named == nullptr || named == &WAV_FORMAT ? &WAV_FORMAT : nullptr;
}
