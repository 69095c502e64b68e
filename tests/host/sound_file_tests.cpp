#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "host/audio_measures.h"
#include "host/capture_sink.h"
#include "host/scratch.h"
#include "host/test_chip.h"
#include "opl/opl_voice.h"
#include "platform/host/host_platform.h"
#include "platform/host/sound_file.h"
#include "platform/host/vgm_log.h"
#include "platform/platform.h"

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

TEST(SoundFile, HoldsEverySampleAtTheChipsRate) {
    struct Case {
        const char* name;
        int format;
    };
    for (const Case& c :
         {Case{"out.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16}, Case{"out.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16}}) {
        Scratch scratch;
        Capture capture;
        uint64_t end_sample = 0;
        {
            HostSession session;
            session.add_sink(std::make_unique<SoundFile>(scratch.path(c.name)));
            session.add_sink(std::make_unique<CaptureSink>(capture));
            render_a_note(session);
            end_sample = session.card.clock_sample();
            EXPECT_TRUE(session.close(Ending::finished).empty());
        }
        const SoundFileContents file = read_sound_file(scratch.path(c.name));
        ASSERT_TRUE(file.readable) << c.name;
        EXPECT_EQ(file.format, c.format) << c.name;
        EXPECT_EQ(file.rate_hz, 49716) << c.name;
        EXPECT_EQ(file.channels, 1) << c.name;
        EXPECT_EQ(file.samples.size(), end_sample) << c.name;
        EXPECT_TRUE(file.samples == capture.samples) << c.name;
        EXPECT_GT(rms(file.samples), 1000) << c.name;
    }
}

TEST(FileSinks, NameTheFileTheyCannotCreate) {
    struct Case {
        std::function<void()> create;
        const char* error;
    };
    const Case cases[] = {
        {[] { SoundFile("/nonexistent/out.wav"); }, "/nonexistent/out.wav: No such file or directory"},
        {[] { SoundFile("/dev/full"); }, "/dev/full: No space left on device"},
        {[] { VgmLog("/nonexistent/out.vgm", ""); }, "/nonexistent/out.vgm: No such file or directory"},
        {[] { VgmLog("/dev/full", ""); }, "/dev/full: No space left on device"},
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
