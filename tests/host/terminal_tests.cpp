// The program on a terminal of its own, as a user runs it.
#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "host/audio_measures.h"
#include "host/run_in_terminal.h"
#include "host/run_program.h"
#include "host/scratch.h"
#include "host/vgm_file.h"

namespace {

// The reading speaks its title first; its first letter shows as it sounds.
const char TITLE_CUE[] = "J";

TerminalAction at_title(const std::string& keys, int signal = 0, bool close_stdout = false) {
    TerminalAction action;
    action.cue = TITLE_CUE;
    action.keys = keys;
    action.signal = signal;
    action.close_stdout = close_stdout;
    return action;
}

// Both files of a reading that ended early: complete, and of one length.
void expect_complete(const std::string& wav, const std::string& vgm) {
    const SoundFileContents sound = read_sound_file(wav);
    EXPECT_TRUE(sound.readable);
    EXPECT_GT(sound.samples.size(), 0u);
    const VgmFile log = read_vgm_file(vgm);
    EXPECT_TRUE(log.valid);
    EXPECT_NEAR(log.total_samples / 44100.0, sound.samples.size() / 49716.0, 0.001);
}

// Ctrl-C is a key like any other while the reading runs.
TEST(Terminal, AKeyDuringTheTitleStopsTheReading) {
    for (const char* key : {"x", "\x03"}) {
        const TerminalRun run = run_in_terminal({{}, NO_AUDIO}, at_title(key));
        EXPECT_TRUE(run.acted);
        EXPECT_EQ(run.status, 0) << int(key[0]);
        EXPECT_TRUE(run.modes_kept) << int(key[0]);
        EXPECT_EQ(run.screen.find("HER"), std::string::npos) << run.screen;  // verse 1:1 never begins
    }
}

TEST(Terminal, AKeyLeavesCompleteFiles) {
    Scratch scratch;
    const std::string wav = scratch.path("out.wav");
    const std::string vgm = scratch.path("out.vgm");
    const TerminalRun run = run_in_terminal({{"--wav", wav, "--vgm", vgm}, NO_AUDIO}, at_title("x"));
    EXPECT_TRUE(run.acted);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.modes_kept);
    expect_complete(wav, vgm);
}

TEST(Terminal, NoAudioDeviceWarnsOnceAndReadsInSilence) {
    TerminalAction action = at_title("x");
    action.cue = "JOO";
    const TerminalRun run = run_in_terminal({{}, NO_AUDIO}, action);
    EXPECT_TRUE(run.acted);
    EXPECT_EQ(run.err, "fm-lukija: no audio device (SDL's dummy driver plays nothing); reading on without sound\n");
    EXPECT_EQ(run.status, 0);
}

// A signal ends the program at its next call into the platform: the files
// are complete, the terminal restored, and the exit status names the signal.
TEST(Terminal, AnEndingSignalLeavesCompleteFilesAndARestoredTerminal) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        Scratch scratch;
        const std::string wav = scratch.path("out.wav");
        const std::string vgm = scratch.path("out.vgm");
        const TerminalRun run = run_in_terminal({{"--wav", wav, "--vgm", vgm}, NO_AUDIO}, at_title("", signal));
        EXPECT_TRUE(run.acted);
        EXPECT_EQ(run.status, 128 + signal);
        EXPECT_TRUE(run.modes_kept) << signal;
        expect_complete(wav, vgm);
    }
}

TEST(Terminal, AClosedPipeOnStandardOutputRestoresTheTerminal) {
    const TerminalRun run = run_in_terminal({{}, NO_AUDIO}, at_title("", 0, true));
    EXPECT_TRUE(run.acted);
    EXPECT_EQ(run.status, 128 + SIGPIPE);
    EXPECT_TRUE(run.modes_kept);
}

TEST(Terminal, AFileThatCannotBeWrittenRestoresTheTerminal) {
    Scratch scratch;
    ProgramCommand full_disk({"--wav", scratch.path("out.wav"), "--vgm", "/dev/full"}, NO_AUDIO);
    ProgramCommand grows_too_large({"--wav", scratch.path("out.wav")}, NO_AUDIO);
    grows_too_large.limit_file_size(1 << 20);
    for (const ProgramCommand& command : {full_disk, grows_too_large}) {
        const TerminalRun run = run_in_terminal(command);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.modes_kept);
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

}  // namespace
