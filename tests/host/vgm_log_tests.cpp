#include <memory>
#include <string>

#include <adplug/fprovide.h>
#include <adplug/silentopl.h>
#include <adplug/vgm.h>
#include <gtest/gtest.h>

#include "host/capture_sink.h"
#include "host/scratch.h"
#include "host/test_chip.h"
#include "host/vgm_file.h"
#include "opl/opl_chip.h"
#include "opl/opl_voice.h"
#include "platform/host/host_platform.h"
#include "platform/host/vgm_log.h"
#include "platform/platform.h"

namespace {

uint64_t vgm_sample_at(uint64_t ns) { return ns * 44100 / 1000000000; }

// Probe, reset and three notes of a test instrument, logged and captured side
// by side.
struct LoggedNotes {
    Scratch scratch;
    std::string path = scratch.path("notes.vgm");
    Capture capture;
    uint64_t end_ns = 0;

    LoggedNotes() {
        HostSession session;
        session.add_sink(std::make_unique<VgmLog>(path, "JOONA"));
        session.add_sink(std::make_unique<CaptureSink>(capture));
        start_chip(session);
        program_test_instrument();
        for (uint32_t frequency : {6000, 5000, 12000}) {
            opl_note_on(0, frequency);
            wait_ms(88);
            opl_note_off(0);
            wait_ms(44);
        }
        opl_reset();
        end_ns = session.card.clock_ns();
        EXPECT_TRUE(session.close(Ending::finished).empty());
        host_session = nullptr;
    }
};

TEST(VgmLog, HeaderNamesTheChipAndCountsTheSamples) {
    const LoggedNotes notes;
    const VgmFile vgm = read_vgm_file(notes.path);
    ASSERT_TRUE(vgm.valid);
    EXPECT_GE(vgm.version, 0x151u);
    EXPECT_EQ(vgm.ym3812_clock_hz, 3579545u);
    EXPECT_EQ(vgm.total_samples, vgm_sample_at(notes.end_ns));
    EXPECT_EQ(vgm.waited_samples, vgm.total_samples);
    EXPECT_EQ(vgm.title, "JOONA");
}

// Each write is logged in order, at most 39 samples before its time and
// never after it; only the closing wait may be shorter than 40 samples.
TEST(VgmLog, LogsEveryWriteNearItsTime) {
    const LoggedNotes notes;
    const VgmFile vgm = read_vgm_file(notes.path);
    ASSERT_EQ(vgm.writes.size(), notes.capture.writes.size());
    for (size_t i = 0; i < vgm.writes.size(); ++i) {
        const CapturedWrite& write = notes.capture.writes[i];
        EXPECT_EQ(vgm.writes[i].reg, write.reg) << i;
        EXPECT_EQ(vgm.writes[i].value, write.value) << i;
        const uint64_t due = vgm_sample_at(write.clock_ns);
        EXPECT_LE(vgm.writes[i].sample, due) << i;
        EXPECT_LT(due - vgm.writes[i].sample, 40u) << i;
    }
    for (size_t i = 0; i + 1 < vgm.waits.size(); ++i) EXPECT_GE(vgm.waits[i], 40u) << i;
}

TEST(VgmLog, LibadplugsPlayerTakesTheFile) {
    const LoggedNotes notes;
    CSilentopl chip;
    CvgmPlayer player(&chip);
    ASSERT_TRUE(player.load(notes.path, CProvider_Filesystem()));
    EXPECT_EQ(player.gettitle(), "JOONA");
    EXPECT_EQ(player.gettype(), "Video Game Music 1.51 (OPL2)");
}

}  // namespace
