// What a run leaves of its output files, through the real binary: every
// file as it was when the run fails before the reading begins, and files
// that play as far as they were written when the program is killed.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "host/audio_measures.h"
#include "host/flac_tool.h"
#include "host/run_program.h"
#include "host/scratch.h"
#include "host/vgm_file.h"

namespace {

const char OLD_WAV[] = "an older WAV";
const char OLD_VGM[] = "an older VGM";

bool exists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

// No chip, and a text whose first read fails: nothing is read, and no file
// is touched, whether it was there or not.
TEST(KeptFiles, ARunThatFailsBeforeTheReadingLeavesEveryFileAsItWas) {
    struct Case {
        std::vector<std::string> text;
        std::map<std::string, std::string> environment;
        std::string err;
        int status;
    };
    const Case cases[] = {
        {{"/proc/self/mem"}, NO_AUDIO, "fm-lukija: /proc/self/mem: Input/output error\n", 2},
        {{}, {{"BLASTER", "A240"}}, "fm-lukija: OPL2 not detected at 0x240\n", 255},
    };
    for (const Case& c : cases) {
        for (const bool there_before : {true, false}) {
            Scratch scratch;
            const std::string wav = scratch.path("ex.wav");
            const std::string vgm = scratch.path("ex.vgm");
            if (there_before) {
                write_file(wav, OLD_WAV);
                write_file(vgm, OLD_VGM);
            }
            std::vector<std::string> arguments = {"-q", "-o", wav, "--vgm", vgm};
            arguments.insert(arguments.end(), c.text.begin(), c.text.end());
            const ProgramResult result = run_program(arguments, c.environment);
            EXPECT_EQ(result.err, c.err);
            EXPECT_EQ(result.status, c.status) << c.err;
            if (there_before) {
                EXPECT_EQ(contents(wav), OLD_WAV) << c.err;
                EXPECT_EQ(contents(vgm), OLD_VGM) << c.err;
            } else {
                EXPECT_FALSE(exists(wav)) << c.err;
                EXPECT_FALSE(exists(vgm)) << c.err;
            }
        }
    }
}

// Reading standard input into the file it comes from would read the sound
// as text: refused as a file named twice, before anything is written.
TEST(KeptFiles, StandardInputAsAnOutputIsAFileNamedTwice) {
    Scratch scratch;
    const std::string wav = scratch.path("ex.wav");
    write_file(wav, OLD_WAV);
    ProgramCommand command({"--wav", wav, "-"}, NO_AUDIO);
    command.input_from(wav);
    const ProgramResult result = run_program(command);
    EXPECT_EQ(result.err, "fm-lukija: the text - and --wav " + wav + " name the same file\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(contents(wav), OLD_WAV);
}

// Two outputs that are one file only once it is made, through a folder
// mounted in two places, and outputs to a standard output that was closed
// (which would be /dev/null): refused, nothing left behind.
TEST(KeptFiles, OutputsThatAreOneFileOrNoFileAreRefused) {
    Scratch scratch;
    const std::string a = scratch.path("a");
    const std::string b = scratch.path("b");
    std::filesystem::create_directory(a);
    std::filesystem::create_directory(b);
    ProgramCommand mounted_twice({"--wav", a + "/x", "--vgm", b + "/x"}, NO_AUDIO);
    mounted_twice.bind_mount(a, b);
    ProgramCommand closed_wav({"-o", "-"}, NO_AUDIO);
    closed_wav.close_output();
    ProgramCommand closed_vgm({"--vgm", "-"}, NO_AUDIO);
    closed_vgm.close_output();
    const std::pair<ProgramCommand, std::string> cases[] = {
        {mounted_twice, "--wav " + a + "/x and --vgm " + b + "/x name the same file"},
        {closed_wav, "-o -: standard output is closed"},
        {closed_vgm, "--vgm -: standard output is closed"},
    };
    for (const auto& [command, line] : cases) {
        const ProgramResult result = run_program(command);
        if (result.status == ProgramCommand::CANNOT_MOUNT) continue;
        EXPECT_EQ(result.err, "fm-lukija: " + line + "\n");
        EXPECT_EQ(result.status, 2) << line;
        EXPECT_TRUE(std::filesystem::is_empty(a)) << line;
    }
}

// An empty file system of bytes on the folder, in a mount namespace of this
// test's own, which the program it runs shares: false where that needs a
// privilege the test lacks (CAP_SYS_ADMIN).
bool mount_small(const std::string& folder, long bytes) {
    const std::string size = "size=" + std::to_string(bytes);
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("fm-lukija-test", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

// A FLAC cut short by a size limit or a full disk ends on its last whole
// frame, which flac -t and flac -d take (flac -d deletes what it made of a
// file that ends inside one), and so does sox.
TEST(KeptFiles, AFlacCutShortEndsOnAWholeFrame) {
    Scratch scratch;
    const std::string whole = scratch.path("whole.wav");
    ASSERT_EQ(run_program({"-q", "--wav", whole}, NO_AUDIO).status, 0);
    const SoundFileContents reading = read_sound_file(whole);
    const std::string small = scratch.path("small");
    std::filesystem::create_directory(small);
    const bool mounted = mount_small(small, 700000);
    ProgramCommand size_limit({"-q", "-o", scratch.path("limited.flac")}, NO_AUDIO);
    size_limit.limit_file_size(700000);
    const ProgramCommand full_disk({"-q", "-o", small + "/full.flac"}, NO_AUDIO);
    const struct {
        ProgramCommand command;
        std::string flac;
        std::string reason;
    } cases[] = {
        {size_limit, scratch.path("limited.flac"), "File too large"},
        {full_disk, small + "/full.flac", "No space left on device"},
    };
    for (const auto& [command, flac, reason] : cases) {
        if (!mounted && reason != "File too large") continue;
        const ProgramResult result = run_program(command);
        EXPECT_EQ(result.err, "fm-lukija: " + flac + ": " + reason + "\n");
        EXPECT_EQ(result.status, 2) << reason;
        const FlacToolReading decoded = read_with_flac_tool(flac);
        EXPECT_TRUE(decoded.tested) << reason;
        EXPECT_GT(decoded.samples.size(), 49716u * 10) << reason;
        ASSERT_LT(decoded.samples.size(), reading.samples.size()) << reason;
        EXPECT_TRUE(std::equal(decoded.samples.begin(), decoded.samples.end(), reading.samples.begin())) << reason;
        EXPECT_EQ(std::system(("sox -q '" + flac + "' -n 2>/dev/null").c_str()), 0) << reason;
    }
    if (mounted) ::umount(small.c_str());
}

// Killed midway (here while the echo waits on a full pipe, some way into
// the book), the WAV plays the samples written so far, the FLAC decodes to
// them as far as its frames reached the file, and the VGM log holds the
// writes up to its last header. The kill comes once the files have stopped
// growing: Linux copies a write into a file a page at a time and lets a
// SIGKILL end it between two pages, so a kill during a write of several
// pages can leave part of one in any format.
TEST(KeptFiles, AKilledProgramLeavesFilesThatPlayAsFarAsTheyWereWritten) {
    Scratch scratch;
    const std::string whole_wav = scratch.path("whole.wav");
    ASSERT_EQ(run_program({"-q", "--wav", whole_wav}, NO_AUDIO).status, 0);
    const std::string wav = scratch.path("killed.wav");
    const std::string vgm = scratch.path("killed.vgm");
    const std::string flac = scratch.path("killed.flac");
    int echo[2];
    ASSERT_EQ(::pipe(echo), 0);
    ::fcntl(echo[1], F_SETPIPE_SZ, 4096);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ProgramCommand command({"--wav", wav, "-o", flac, "--vgm", vgm}, NO_AUDIO);
        command.output_to(echo[1]);
        command.exec();
    }
    ::close(echo[1]);
    const size_t enough_bytes = 4u << 20;
    struct stat status {};
    for (int tries = 0; tries < 3000 && (::stat(wav.c_str(), &status) != 0 || size_t(status.st_size) < enough_bytes);
         ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    off_t flac_size = -1;
    for (int still = 0, tries = 0; still < 5 && tries < 3000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const off_t size = ::stat(flac.c_str(), &status) == 0 ? status.st_size : -1;
        still = size == flac_size ? still + 1 : 0;
        flac_size = size;
    }
    ::kill(pid, SIGKILL);
    int wait_status = 0;
    ::waitpid(pid, &wait_status, 0);
    ::close(echo[0]);
    ASSERT_TRUE(WIFSIGNALED(wait_status));

    const SoundFileContents killed = read_sound_file(wav);
    ASSERT_TRUE(killed.readable);
    EXPECT_GE(killed.samples.size() * 2, enough_bytes / 2);
    const SoundFileContents whole = read_sound_file(whole_wav);
    ASSERT_LT(killed.samples.size(), whole.samples.size());
    EXPECT_TRUE(std::equal(killed.samples.begin(), killed.samples.end(), whole.samples.begin()));
    const SoundFileContents killed_flac = read_sound_file(flac);
    ASSERT_TRUE(killed_flac.readable);
    EXPECT_TRUE(read_with_flac_tool(flac).tested);
    EXPECT_GE(killed_flac.samples.size() * 2, enough_bytes / 4);
    ASSERT_LT(killed_flac.samples.size(), whole.samples.size());
    EXPECT_TRUE(std::equal(killed_flac.samples.begin(), killed_flac.samples.end(), whole.samples.begin()));
    const VgmFile log = read_vgm_file(vgm);
    EXPECT_TRUE(log.valid_so_far);
    EXPECT_GT(log.total_samples, 44100u);
}

}  // namespace
