// Measures of rendered audio for the host tests.
#ifndef FM_LUKIJA_AUDIO_MEASURES_H
#define FM_LUKIJA_AUDIO_MEASURES_H

#include <cstdint>
#include <string>
#include <vector>

// The frequency of a periodic signal from its rising zero crossings.
double fundamental_hz(const std::vector<int16_t>& samples, double rate_hz);

double rms(const std::vector<int16_t>& samples);

// The RMS of each window of window_samples samples (the last one partial).
std::vector<double> rms_envelope(const std::vector<int16_t>& samples, size_t window_samples);

// Pearson's correlation of two series over the length of the shorter.
double correlation(const std::vector<double>& a, const std::vector<double>& b);

struct SoundFileContents {
    bool readable = false;
    int rate_hz = 0;
    int channels = 0;
    int format = 0;  // libsndfile's SF_FORMAT_* major and minor type
    std::vector<int16_t> samples;
};

// A FLAC whose header does not count its samples yet, as a program killed
// midway leaves it, is read to its end.
SoundFileContents read_sound_file(const std::string& path);

#endif
