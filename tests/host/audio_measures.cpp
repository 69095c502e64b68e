/*
 * Reduces 16-bit samples to figures a test can compare, and loads such samples from a sound file
 * through libsndfile. The functions share no state: rms_envelope measures each window with rms,
 * and its result has the form correlation takes. Samples are treated as one series, so interleaved
 * channels are not told apart.
 */
#include "host/audio_measures.h"

#include <algorithm>
#include <cmath>

#include <sndfile.h>

double fundamental_hz(const std::vector<int16_t>& samples, double rate_hz) {
    double first = -1;
    double last = -1;
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            // Placed between the two samples by linear interpolation.
            const double at = static_cast<double>(i - 1) + samples[i - 1] / double(samples[i - 1] - samples[i]);
            if (first < 0) first = at;
            last = at;
            ++crossings;
        }
    }
    // The crossings span one period fewer than their count: three at 10, 110 and 210 at 44100 Hz
    // give 2 * 44100 / 200 = 441 Hz. Fewer than two span no period and give 0.
    return crossings < 2 ? 0 : (crossings - 1) * rate_hz / (last - first);
}

double rms(const std::vector<int16_t>& samples) {
    double sum = 0;
    for (int16_t sample : samples) sum += double(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

std::vector<double> rms_envelope(const std::vector<int16_t>& samples, size_t window_samples) {
    std::vector<double> envelope;
    // window_samples must be above 0, or start would never advance.
    for (size_t start = 0; start < samples.size(); start += window_samples) {
        const auto begin = samples.begin() + static_cast<long>(start);
        const auto end = samples.begin() + static_cast<long>(std::min(samples.size(), start + window_samples));
        envelope.push_back(rms({begin, end}));
    }
    return envelope;
}

double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const size_t n = std::min(a.size(), b.size());
    double mean_a = 0;
    double mean_b = 0;
    for (size_t i = 0; i < n; ++i) {
        mean_a += a[i];
        mean_b += b[i];
    }
    mean_a /= static_cast<double>(n);
    mean_b /= static_cast<double>(n);
    double ab = 0;
    double aa = 0;
    double bb = 0;
    for (size_t i = 0; i < n; ++i) {
        ab += (a[i] - mean_a) * (b[i] - mean_b);
        aa += (a[i] - mean_a) * (a[i] - mean_a);
        bb += (b[i] - mean_b) * (b[i] - mean_b);
    }
    return ab / std::sqrt(aa * bb);
}

SoundFileContents read_sound_file(const std::string& path) {
    SoundFileContents contents;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) return contents;
    contents.rate_hz = info.samplerate;
    contents.channels = info.channels;
    contents.format = info.format;
    // Without a count in the header the length can't be checked, so only the error state decides.
    const bool counted = info.frames != SF_COUNT_MAX;
    std::vector<int16_t> chunk(65536);
    for (sf_count_t n; (n = sf_read_short(file, chunk.data(), static_cast<sf_count_t>(chunk.size()))) > 0;)
        contents.samples.insert(contents.samples.end(), chunk.begin(), chunk.begin() + n);
    // A frame holds one sample per channel, so 1000 stereo frames must yield 2000 samples. A file
    // cut short keeps what was read but stays unreadable.
    contents.readable = sf_error(file) == SF_ERR_NO_ERROR &&
                        (!counted || contents.samples.size() == static_cast<size_t>(info.frames * info.channels));
    sf_close(file);
    return contents;
}
