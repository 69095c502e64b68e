#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <adplug/fprovide.h>
#include <adplug/silentopl.h>
#include <adplug/vgm.h>
#include <gtest/gtest.h>

#include "host/capture_sink.h"
#include "host/long_text.h"
#include "host/run_program.h"
#include "host/scratch.h"
#include "host/test_chip.h"
#include "host/vgm_file.h"
#include "opl/opl_chip.h"
#include "opl/opl_voice.h"
#include "platform/host/host_platform.h"
#include "platform/host/vgm_log.h"
#include "seam/platform.h"

namespace {

const double VGM_RATE_HZ = 44100;

// Probe, reset and three notes of a test instrument, logged and captured side
// by side.
struct LoggedNotes {
    Scratch scratch;
    std::string path = scratch.path("notes.vgm");
    Capture capture;
    uint64_t end_ns = 0;

    LoggedNotes() {
        HostSession session;
        session.add_sink(std::make_unique<VgmLog>(path, [] { return "JOONA"; }));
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
    EXPECT_NEAR(vgm.total_samples / VGM_RATE_HZ, notes.end_ns / 1e9, 1 / VGM_RATE_HZ);
    EXPECT_EQ(vgm.waited_samples, vgm.total_samples);
    EXPECT_EQ(vgm.title, "JOONA");
}

// Each write is logged in order, less than 40 samples (0.9 ms) before its
// time and never after it; only the closing wait may be shorter than 40
// samples.
TEST(VgmLog, LogsEveryWriteNearItsTime) {
    const LoggedNotes notes;
    const VgmFile vgm = read_vgm_file(notes.path);
    ASSERT_EQ(vgm.writes.size(), notes.capture.writes.size());
    for (size_t i = 0; i < vgm.writes.size(); ++i) {
        const CapturedWrite& write = notes.capture.writes[i];
        EXPECT_EQ(vgm.writes[i].reg, write.reg) << i;
        EXPECT_EQ(vgm.writes[i].value, write.value) << i;
        const double early_s = write.clock_ns / 1e9 - vgm.writes[i].sample / VGM_RATE_HZ;
        EXPECT_GE(early_s, 0) << i;
        EXPECT_LT(early_s, 40 / VGM_RATE_HZ) << i;
    }
    for (size_t i = 0; i + 1 < vgm.waits.size(); ++i) EXPECT_GE(vgm.waits[i], 40u) << i;
}

// Where the log puts writes made at given times, in VGM's samples of
// 1/44100 s (22675.7 ns): in the sample period the time falls in, a wait
// under 40 samples held back and joined to the next, one over 65535 split.
TEST(VgmLog, PlacesWritesInWholeSamples) {
    struct Case {
        const char* what;
        std::vector<uint64_t> write_ns;
        uint64_t end_ns;
        std::vector<uint64_t> samples;  // of the writes
        std::vector<uint32_t> waits;
    };
    const Case cases[] = {
        {"1 ms is 44.1 samples", {0, 1000000}, 1000000000, {0, 44}, {44, 44056}},
        {"just under 40 samples: joined to the next wait", {0, 907029, 2000000}, 2000000, {0, 0, 88}, {88}},
        {"40 samples: a wait of its own", {0, 907030}, 907030, {0, 40}, {40}},
        {"the closing wait may be shorter", {0}, 500000, {0}, {22}},
        {"2 s: two wait commands", {0, 2000000000}, 2000000000, {0, 88200}, {65535, 22665}},
    };
    for (const Case& c : cases) {
        Scratch scratch;
        const std::string path = scratch.path("times.vgm");
        {
            VgmLog log(path, [] { return ""; });
            for (uint64_t ns : c.write_ns) log.register_written(ns, 0x20, 0x01);
            log.finish(c.end_ns, Ending::finished);
        }
        const VgmFile vgm = read_vgm_file(path);
        ASSERT_TRUE(vgm.valid) << c.what;
        std::vector<uint64_t> samples;
        for (const VgmWrite& write : vgm.writes) samples.push_back(write.sample);
        EXPECT_EQ(samples, c.samples) << c.what;
        EXPECT_EQ(vgm.waits, c.waits) << c.what;
    }
}

// The header counts 2^32 samples at most (27:03:11.5): a write past that
// ends the log, complete up to the write before, with an error.
TEST(VgmLog, EndsCompleteWhereItsCountsEnd) {
    Scratch scratch;
    const std::string path = scratch.path("long.vgm");
    const uint64_t last_ns = 97391500000000;  // 4294965150 samples
    {
        VgmLog log(path, [] { return "PITKA"; });
        log.register_written(0, 0x20, 0x01);
        log.register_written(last_ns, 0x20, 0x02);
        EXPECT_THROW(log.register_written(97391600000000, 0x20, 0x03), SinkError);
        log.register_written(97391700000000, 0x20, 0x04);
        log.finish(97391800000000, Ending::interrupted);
    }
    const VgmFile vgm = read_vgm_file(path);
    ASSERT_TRUE(vgm.valid);
    ASSERT_EQ(vgm.writes.size(), 2u);
    EXPECT_EQ(vgm.writes[1].sample, 4294965150u);
    EXPECT_EQ(vgm.total_samples, 4294965150u);
    EXPECT_EQ(vgm.waited_samples, vgm.total_samples);
    EXPECT_EQ(vgm.title, "PITKA");
}

// A reading of 28 hours through the binary: the log ends complete at the
// write before its counts would wrap, the program says so and exits 2.
TEST(VgmLog, AReadingPast27HoursEndsTheLogWithAnError) {
    Scratch scratch;
    write_long_text(scratch.path("lines.txt"), 5300);
    const std::string path = scratch.path("long.vgm");
    const ProgramResult result = run_program({"-q", "-r", "50", "--vgm", path, scratch.path("lines.txt")}, NO_AUDIO);
    EXPECT_EQ(result.err, "fm-lukija: " + path +
                              ": a VGM log ends here: its header counts at most 2^32 samples at 44100 Hz (27 hours) "
                              "and 4 GiB\n");
    EXPECT_EQ(result.status, 2);
    const VgmFile vgm = read_vgm_file(path);
    ASSERT_TRUE(vgm.valid);
    EXPECT_EQ(vgm.waited_samples, vgm.total_samples);
    EXPECT_GT(vgm.total_samples, 0xFFFFFFFFu - 44100u * 60);
}

TEST(VgmLog, LibadplugsPlayerTakesTheFile) {
    const LoggedNotes notes;
    CSilentopl chip;
    CvgmPlayer player(&chip);
    ASSERT_TRUE(player.load(notes.path, CProvider_Filesystem()));
    EXPECT_EQ(player.gettitle(), "JOONA");
    EXPECT_EQ(player.gettype(), "Video Game Music 1.51 (OPL2)");
}

// --vgm - writes the log to standard output: into a file, the log that
// --vgm FILE writes; through a pipe, the same bytes but for the header's
// counts, which cannot be gone back to: its EOF offset, GD3 offset and
// sample count are 0.
TEST(VgmLog, StandardOutputTakesTheLog) {
    Scratch scratch;
    const auto bytes_of = [](const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string file = scratch.path("file.vgm");
    ASSERT_EQ(run_program({"--vgm", file}, NO_AUDIO).status, 0);
    const std::string log = bytes_of(file);
    ProgramCommand redirected({"--vgm", "-"}, NO_AUDIO);
    redirected.output_to(scratch.path("redirected.vgm"));
    const ProgramResult into_file = run_program(redirected);
    EXPECT_EQ(into_file.status, 0);
    EXPECT_EQ(into_file.err, "");
    EXPECT_EQ(bytes_of(scratch.path("redirected.vgm")), log);

    const ProgramResult piped = run_program({"--vgm", "-"}, NO_AUDIO);
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.err, "");
    ASSERT_EQ(piped.out.size(), log.size());
    std::string expected = log;
    for (size_t at : {0x04, 0x14, 0x18}) expected.replace(at, 4, 4, '\0');
    EXPECT_EQ(piped.out, expected);
}

}  // namespace
