// The Ogg Vorbis file of spans encoded side by side: one stream that every
// decoder reads to the exact length of the sound, its seams as the sound
// of one encoder.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include "host/audio_measures.h"
#include "host/capture_sink.h"
#include "host/run_program.h"
#include "host/scratch.h"
#include "host/test_chip.h"
#include "opl/opl_voice.h"
#include "platform/host/host_platform.h"
#include "platform/host/resampler.h"
#include "platform/host/sound_format.h"
#include "platform/host/vorbis_file.h"
#include "seam/platform.h"

namespace {

const uint32_t RATE_HZ = VORBIS_FORMAT.rate_hz;

std::string title() { return "Kuu ja y\xF6"; }

// Six seconds of notes that change every 230 ms, with a short silence after
// each: onsets for the encoder's short blocks, steady tones for its long
// ones.
void render_notes(HostSession& session) {
    start_chip(session);
    program_test_instrument();
    for (uint32_t note = 0; note < 26; ++note) {
        opl_note_on(0, 3000 + 700 * (note % 7));
        wait_ms(200);
        opl_note_off(0);
        wait_ms(30);
    }
    host_session = nullptr;
}

// The chip's output, and a file of it cut in spans, side by side.
std::vector<int16_t> render_into(const std::string& path, const VorbisSpans& spans) {
    Capture capture;
    HostSession session;
    session.add_sink(std::make_unique<VorbisFile>(path, RATE_HZ, title, "fm-lukija 1.0.0", spans));
    session.add_sink(std::make_unique<CaptureSink>(capture));
    render_notes(session);
    EXPECT_TRUE(session.close(Ending::finished).empty());
    return capture.samples;
}

// What the file should hold: the chip's output at the file's rate.
std::vector<double> resampled(const std::vector<int16_t>& samples) {
    Resampler resampler(49716, RATE_HZ);
    std::vector<float> out = resampler.resample(samples.data(), samples.size());
    const std::vector<float>& rest = resampler.drain();
    out.insert(out.end(), rest.begin(), rest.end());
    std::vector<double> scaled;
    for (float sample : out) scaled.push_back(sample * 32768.0);
    return scaled;
}

// The file as libvorbisfile decodes it, and as oggdec does.
std::vector<int16_t> decoded_by_vorbisfile(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return {};
    std::vector<int16_t> samples;
    char buffer[8192];
    int section = 0;
    for (long read; (read = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;)
        samples.insert(samples.end(), reinterpret_cast<int16_t*>(buffer), reinterpret_cast<int16_t*>(buffer + read));
    ov_clear(&file);
    return samples;
}

std::vector<int16_t> decoded_by_oggdec(const Scratch& scratch, const std::string& path) {
    const std::string wav = scratch.path("oggdec.wav");
    if (std::system(("oggdec -Q -o '" + wav + "' '" + path + "'").c_str()) != 0) return {};
    return read_sound_file(wav).samples;
}

// The error's energy against the signal's, in dB, over the whole and over
// its worst window of 20 ms that has sound in it.
struct Fidelity {
    double snr_db;
    double worst_window_snr_db;
};

Fidelity fidelity(const std::vector<int16_t>& decoded, const std::vector<double>& reference) {
    const size_t window = RATE_HZ / 50;
    double signal = 0, error = 0, worst = 1e9;
    for (size_t at = 0; at + window <= reference.size(); at += window) {
        double window_signal = 0, window_error = 0;
        for (size_t i = at; i < at + window; ++i) {
            window_signal += reference[i] * reference[i];
            window_error += (decoded[i] - reference[i]) * (decoded[i] - reference[i]);
        }
        signal += window_signal;
        error += window_error;
        if (window_signal > window * 1000.0 * 1000.0) worst = std::min(worst, window_signal / (window_error + 1));
    }
    return {10 * std::log10(signal / error), 10 * std::log10(worst)};
}

// Spans of about a second joined where their windows meet, and spans whose
// windows never can (a lead off the grid), which are encoded again as one:
// each decodes in libsndfile, libvorbisfile and oggdec to the sound's exact
// length, as close to the sound at every seam as one encoder of the whole.
TEST(VorbisFile, SpansDecodeToTheExactLengthWithoutSeams) {
    Scratch scratch;
    const std::string whole_path = scratch.path("whole.ogg");
    const std::vector<double> reference = resampled(render_into(whole_path, {1024 * 1024, 0}));
    const Fidelity whole = fidelity(read_sound_file(whole_path).samples, reference);
    EXPECT_GT(whole.snr_db, 15);
    struct Case {
        const char* name;
        VorbisSpans spans;
    };
    for (const Case& c : {Case{"joined", {24 * 1024, 4096}}, Case{"encoded again", {24 * 1024, 1000}}}) {
        const std::string path = scratch.path(std::string(c.name) + ".ogg");
        render_into(path, c.spans);
        const SoundFileContents file = read_sound_file(path);
        ASSERT_TRUE(file.readable) << c.name;
        EXPECT_EQ(file.rate_hz, int(RATE_HZ)) << c.name;
        for (const std::vector<int16_t>& decoded :
             {file.samples, decoded_by_vorbisfile(path), decoded_by_oggdec(scratch, path)}) {
            ASSERT_EQ(decoded.size(), reference.size()) << c.name;
            const Fidelity spans = fidelity(decoded, reference);
            EXPECT_GT(spans.snr_db, whole.snr_db - 1) << c.name;
            EXPECT_GT(spans.worst_window_snr_db, whole.worst_window_snr_db - 3) << c.name;
        }
    }
}

// The whole book through the program, in its spans of 30 s side by side
// (some seventeen seams): the WAV's length at the file's rate to the sample, and its
// sound (one encoder of the whole keeps some 20 dB).
TEST(VorbisFile, TheBookReadsToTheLengthOfItsWav) {
    Scratch scratch;
    const std::string wav = scratch.path("book.wav");
    const std::string ogg = scratch.path("book.ogg");
    ASSERT_EQ(run_program({"-q", "--wav", wav}, NO_AUDIO).status, 0);
    ASSERT_EQ(run_program({"-q", "-o", ogg}, NO_AUDIO).status, 0);
    const std::vector<double> reference = resampled(read_sound_file(wav).samples);
    const SoundFileContents file = read_sound_file(ogg);
    ASSERT_TRUE(file.readable);
    ASSERT_EQ(file.samples.size(), reference.size());
    const Fidelity book = fidelity(file.samples, reference);
    EXPECT_GT(book.snr_db, 15);
}

// The title and the program as Vorbis comments, and nothing of libsndfile.
TEST(VorbisFile, CommentsHoldTheTitleAndTheProgram) {
    Scratch scratch;
    const std::string path = scratch.path("tagged.ogg");
    render_into(path, READING_SPANS);
    OggVorbis_File file;
    ASSERT_EQ(ov_fopen(path.c_str(), &file), 0);
    const vorbis_comment* comment = ov_comment(&file, -1);
    std::vector<std::string> comments(comment->user_comments, comment->user_comments + comment->comments);
    EXPECT_EQ(comments, (std::vector<std::string>{"TITLE=Kuu ja y\xC3\xB6", "SOFTWARE=fm-lukija 1.0.0"}));
    EXPECT_EQ(ov_streams(&file), 1);
    ov_clear(&file);
}

TEST(VorbisFile, NamesAFileThatCannotBeWritten) {
    for (const char* path : {"/nonexistent/out.ogg", "/dev/full"}) {
        try {
            VorbisFile(path, RATE_HZ, title, "fm-lukija 1.0.0", READING_SPANS).begin();
            ADD_FAILURE() << path << ": written";
        } catch (const SinkError& error) {
            EXPECT_EQ(std::string(error.what()), std::string(path) + (path[1] == 'n' ? ": No such file or directory"
                                                                                     : ": No space left on device"));
        }
    }
}

}  // namespace
