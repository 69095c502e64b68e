#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "host/audio_measures.h"
#include "host/capture_sink.h"
#include "host/expected_formats.h"
#include "host/scratch.h"
#include "host/test_chip.h"
#include "opl/opl_voice.h"
#include "platform/host/flac_file.h"
#include "platform/host/host_platform.h"
#include "platform/host/sound_file.h"
#include "platform/host/sound_format.h"
#include "platform/host/vgm_log.h"
#include "platform/host/vorbis_file.h"
#include "platform/host/wav_file.h"
#include "seam/platform.h"

namespace {

// Six seconds and a bit of a note, into a sound file and a capture side by
// side: more than two of the blocks in which a sound file is written.
void render_a_note(HostSession& session) {
    start_chip(session);
    program_test_instrument();
    opl_note_on(0, 6000);
    wait_ms(6000);
    opl_note_off(0);
    wait_ms(7);
    host_session = nullptr;
}

// The note into a file of the given name, and what the sinks were handed.
struct Rendered {
    SoundFileContents file;
    Capture capture;
    uint64_t end_sample = 0;
};

Rendered render_into(const std::string& path, std::unique_ptr<HostSink> sink) {
    Rendered rendered;
    {
        HostSession session;
        session.add_sink(std::move(sink));
        session.add_sink(std::make_unique<CaptureSink>(rendered.capture));
        render_a_note(session);
        rendered.end_sample = session.card.clock_sample();
        EXPECT_TRUE(session.close(Ending::finished).empty());
    }
    rendered.file = read_sound_file(path);
    return rendered;
}

std::string title() { return "Kuu ja y\xF6"; }

// The sink that the program writes a file of path's format through.
std::unique_ptr<HostSink> file_sink(const std::string& path) {
    const SoundFormat* format = sound_format_named(path);
    if (format == &WAV_FORMAT) return std::make_unique<WavFile>(path, title);
    if (format == &FLAC_FORMAT) return std::make_unique<FlacFile>(path, title);
    if (format == &VORBIS_FORMAT)
        return std::make_unique<VorbisFile>(path, format->rate_hz, title, "fm-lukija 1.0.0", READING_SPANS);
    return std::make_unique<SoundFile>(path, *format, format->rate_hz);
}

// The steady middle of the note, away from the codecs' noise in the silence
// around it.
std::vector<int16_t> middle(const std::vector<int16_t>& samples) {
    return {samples.begin() + samples.size() / 5, samples.end() - samples.size() / 5};
}

// WAV and FLAC hold every sample at the chip's rate. The lossy formats keep
// the note's length, level and pitch, resampled (Vorbis and MP3 to 24000 Hz,
// Opus to 48000 Hz), so that a wrong rate would show as a wrong pitch or length.
TEST(SoundFile, HoldsTheNoteInEveryFormat) {
    for (const ExpectedFormat& c : EXPECTED_FORMATS) {
        Scratch scratch;
        const std::string path = scratch.path(c.name);
        const Rendered rendered = render_into(path, file_sink(path));
        const SoundFileContents& file = rendered.file;
        ASSERT_TRUE(file.readable) << c.name;
        EXPECT_EQ(file.format, c.format) << c.name;
        EXPECT_EQ(file.rate_hz, c.rate_hz) << c.name;
        EXPECT_EQ(file.channels, 1) << c.name;
        EXPECT_GT(rms(file.samples), 1000) << c.name;
        if (c.lossless) {
            EXPECT_EQ(file.samples.size(), rendered.end_sample) << c.name;
            EXPECT_TRUE(file.samples == rendered.capture.samples) << c.name;
            continue;
        }
        EXPECT_NEAR(file.samples.size() / double(c.rate_hz), rendered.end_sample / 49716.0, 0.001) << c.name;
        EXPECT_NEAR(rms(file.samples) / rms(rendered.capture.samples), 1, c.level_within) << c.name;
        EXPECT_NEAR(
            fundamental_hz(middle(file.samples), c.rate_hz) / fundamental_hz(middle(rendered.capture.samples), 49716),
            1, 0.001)
            << c.name;
    }
}

// A WAV's header, made here byte for byte: the title and the program's name
// and version in UTF-8 in an ID3v2.4 tag of an id3 chunk, its own padding
// making the chunk's length even, and no INFO; the
// lengths those of a stream where the descriptor cannot write over its
// header (one opened for appending, as a pipe), else those of the samples.
// Every sample as it was handed on.
TEST(WavFile, WritesItsHeaderWithTheTagsAndEverySample) {
    for (const bool appending : {true, false}) {
        Scratch scratch;
        const std::string path = scratch.path("descriptor.wav");
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | (appending ? O_APPEND : 0), 0644);
        ASSERT_GE(fd, 0);
        const Rendered rendered = render_into(path, std::make_unique<WavFile>(fd, "standard output", title));
        ::close(fd);
        std::ifstream in(path, std::ios::binary);
        std::string header(146, 0);
        in.read(&header[0], 146);
        const uint32_t data_bytes = appending ? 0xFFFFFFFF : static_cast<uint32_t>(rendered.end_sample * 2);
        const uint32_t riff_bytes = appending ? 0xFFFFFFFF : 138 + data_bytes;
        auto le = [](uint32_t value) {
            return std::string{static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                               static_cast<char>(value >> 24)};
        };
        const char chunks[] =
            "WAVEJUNK\x1C\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
            "\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
            "fmt \x10\0\0\0\x01\0\x01\0\x34\xC2\0\0\x68\x84\x01\0\x02\0\x10\0"
            "id3 \x3A\0\0\0ID3\x04\0\0\0\0\0\x30"
            "TIT2\0\0\0\x0B\0\0\x03Kuu ja y\xC3\xB6"
            "TSSE\0\0\0\x10\0\0\x03"
            "fm-lukija 1.0.0\0"
            "data";
        const std::string expected = "RIFF" + le(riff_bytes) + std::string(chunks, sizeof chunks - 1) + le(data_bytes);
        EXPECT_EQ(header, expected) << appending;
        ASSERT_TRUE(rendered.file.readable);
        EXPECT_EQ(rendered.file.rate_hz, 49716);
        EXPECT_TRUE(rendered.file.samples == rendered.capture.samples);
        EXPECT_EQ(rendered.file.samples.size(), rendered.end_sample);
    }
}

// A name that cannot be opened is known at once; a file that takes no
// header when the reading begins.
TEST(FileSinks, NameTheFileTheyCannotCreate) {
    struct Case {
        std::function<void()> create;
        const char* error;
    };
    const Case cases[] = {
        {[] { WavFile("/nonexistent/out.wav", title); }, "/nonexistent/out.wav: No such file or directory"},
        {[] { WavFile("/dev/full", title).begin(); }, "/dev/full: No space left on device"},
        {[] { WavFile(-1, "standard output", title).begin(); }, "standard output: Bad file descriptor"},
        {[] { FlacFile("/nonexistent/out.flac", title); }, "/nonexistent/out.flac: No such file or directory"},
        {[] { FlacFile("/dev/full", title).begin(); }, "/dev/full: No space left on device"},
        {[] { SoundFile("/nonexistent/out.ogg", *sound_format_named("x.ogg"), 16000); },
         "/nonexistent/out.ogg: No such file or directory"},
        {[] { VgmLog("/nonexistent/out.vgm", [] { return ""; }); }, "/nonexistent/out.vgm: No such file or directory"},
        {[] { VgmLog("/dev/full", [] { return ""; }).begin(); }, "/dev/full: No space left on device"},
    };
    for (const Case& c : cases) {
        try {
            c.create();
            ADD_FAILURE() << c.error << ": opened";
        } catch (const SinkError& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
    }
}

}  // namespace
