// The program on a terminal of its own, as a user runs it.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "host/audio_measures.h"
#include "host/book_trace.h"
#include "host/run_in_terminal.h"
#include "host/run_program.h"
#include "host/scratch.h"
#include "host/vgm_file.h"

namespace {

// The reading speaks its title first; its first letter shows as it sounds.
// The chapter heading's last word follows some two seconds later, and the
// town of verse 1:2 eight seconds in.
const char TITLE_CUE[] = "J";
const char HEADING_CUE[] = "LUKU";
const char VERSE_CUE[] = "NIINIVEEN";

// A working audio device: SDL's disk driver, playing at its own pace.
const auto LIVE_AUDIO = disk_audio("/dev/null");

TerminalAction at_title(const std::string& keys, int signal = 0, bool close_stdout = false) {
    TerminalAction action;
    action.cue = TITLE_CUE;
    action.keys = keys;
    action.signal = signal;
    action.close_stdout = close_stdout;
    return action;
}

TerminalAction at_heading(const std::string& keys) {
    TerminalAction action;
    action.cue = HEADING_CUE;
    action.keys = keys;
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

// The keys are the terminal's whatever standard input is, which may hold a
// text to read.
TEST(Terminal, KeysComeFromTheTerminalWhateverStandardInputIs) {
    ProgramCommand command({}, NO_AUDIO);
    command.input_from("/dev/null");
    const TerminalRun run = run_in_terminal(command, at_title("x"));
    EXPECT_TRUE(run.acted);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.modes_kept);
    EXPECT_EQ(run.screen.find("HER"), std::string::npos) << run.screen;
}

// The dummy driver and a device that cannot be opened, with SDL's reason:
// one line, and the heading still comes, in the wall clock's time.
TEST(Terminal, NoAudioDeviceWarnsOnceAndReadsInSilence) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string reason;
    };
    const Case cases[] = {
        {NO_AUDIO, "SDL's dummy driver plays nothing"},
        {disk_audio("/nonexistent/audio.raw"), "Couldn't open /nonexistent/audio.raw"},
    };
    for (const Case& c : cases) {
        const TerminalRun run = run_in_terminal({{}, c.environment}, at_heading("x"));
        EXPECT_TRUE(run.acted) << run.screen;
        EXPECT_EQ(run.err, "fm-lukija: no audio device (" + c.reason + "); reading on without sound\n");
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.modes_kept);
    }
}

// The disk driver's file may grow to half a second of the chip's output;
// then its writes fail and SDL stops the device. The reading goes on to the
// heading, some two seconds in, without it.
TEST(Terminal, AnAudioDeviceThatStopsMidReadingWarnsOnceAndReadsOn) {
    Scratch scratch;
    const std::string played = scratch.path("played.raw");
    const long played_bytes = 48 * 1024;
    ProgramCommand command({}, disk_audio(played));
    command.limit_file_size(played_bytes);
    const TerminalRun run = run_in_terminal(command, at_heading("x"));
    EXPECT_TRUE(run.acted) << run.screen;
    EXPECT_EQ(run.err, "fm-lukija: the audio device stopped; reading on without sound\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.modes_kept);
    EXPECT_EQ(std::filesystem::file_size(played), static_cast<uintmax_t>(played_bytes));
}

// How many of the book's display bytes the screen shows: the screen must be
// the start of the book's echo, each newline as the terminal's CR LF, and
// each display byte is one character of the echo.
size_t bytes_shown(const std::string& screen) {
    const std::string echo = book_echo();
    size_t at = 0;
    size_t shown = 0;
    for (size_t i = 0; i < echo.size(); ++i) {
        const std::string piece = echo[i] == '\n' ? "\r\n" : std::string(1, echo[i]);
        if (screen.compare(at, piece.size(), piece) != 0) break;
        at += piece.size();
        if ((echo[i] & 0xC0) != 0x80) ++shown;  // not a continuation byte of UTF-8
    }
    EXPECT_EQ(at, screen.size()) << "the screen goes on: " << screen.substr(at, 40);
    return shown;
}

// The files of a reading that a signal ended hold all of it up to the signal:
// the sound up to a moment between the last display byte shown and the next
// one, the log every write up to the same moment, both of one length.
void expect_files_up_to_signal(const std::string& wav, const std::string& vgm, const std::string& screen) {
    const double margin_s = 0.002;  // the probe's time, which the trace leaves out, and rounding
    const BookTrace trace = trace_book();
    const size_t shown = bytes_shown(screen);
    ASSERT_GT(shown, 0u);
    const double last_shown_s = trace.display_ns[shown - 1] / 1e9;
    const double next_s = (shown < trace.display_ns.size() ? trace.display_ns[shown] : trace.end_ns) / 1e9;

    const SoundFileContents sound = read_sound_file(wav);
    ASSERT_TRUE(sound.readable);
    const double fade_s = 0.5;  // the fade after the signal and the silence after it
    const double sound_s = sound.samples.size() / 49716.0 - fade_s;
    EXPECT_GE(sound_s, last_shown_s - margin_s);
    EXPECT_LE(sound_s, next_s + margin_s);

    const VgmFile log = read_vgm_file(vgm);
    ASSERT_TRUE(log.valid);  // its end offset the file's size
    EXPECT_NEAR(log.total_samples / 44100.0, sound_s + fade_s, 0.001);
    ASSERT_LE(log.writes.size(), trace.writes.size());
    for (size_t i = 0; i < log.writes.size(); ++i) {
        ASSERT_EQ(log.writes[i].reg, trace.writes[i].reg) << "write " << i;
        ASSERT_EQ(log.writes[i].value, trace.writes[i].value) << "write " << i;
    }
    const auto writes_until = [&](double s) {
        return static_cast<size_t>(std::count_if(trace.writes.begin(), trace.writes.end(),
                                                 [&](const TracedWrite& write) { return write.clock_ns <= s * 1e9; }));
    };
    EXPECT_GE(log.writes.size(), writes_until(sound_s - margin_s));
    EXPECT_LE(log.writes.size(), writes_until(sound_s + margin_s));
}

// The line that a signal ending a render says: the signal, and how far the
// reading came, which is where its sound file ends.
void expect_said_how_far(const std::string& err, const std::string& signal_name, const std::string& wav) {
    const std::string prefix = "fm-lukija: " + signal_name + " at ";
    const std::string suffix = " of the reading, where the files end\n";
    ASSERT_EQ(err.compare(0, prefix.size(), prefix), 0) << err;
    ASSERT_GT(err.size(), prefix.size() + suffix.size()) << err;
    ASSERT_EQ(err.compare(err.size() - suffix.size(), suffix.size(), suffix), 0) << err;
    unsigned hours = 0, minutes = 0, seconds = 0, tenths = 0;
    ASSERT_EQ(std::sscanf(err.c_str() + prefix.size(), "%u:%2u:%2u.%1u", &hours, &minutes, &seconds, &tenths), 4);
    const double said_s = hours * 3600.0 + minutes * 60 + seconds + tenths / 10.0;
    const double sound_s = read_sound_file(wav).samples.size() / 49716.0;
    EXPECT_GE(sound_s, said_s);
    EXPECT_LT(sound_s, said_s + 0.1);
}

// A render is a batch job: keys typed on its terminal do not cut it, while
// Ctrl-C there is SIGINT.
TEST(Terminal, KeysLeaveARenderAndCtrlCEndsIt) {
    Scratch scratch;
    const std::string wav = scratch.path("out.wav");
    const std::string vgm = scratch.path("out.vgm");
    const TerminalRun typed = run_in_terminal({{"--wav", wav, "--vgm", vgm}, NO_AUDIO}, at_title("xy "));
    EXPECT_TRUE(typed.acted);
    EXPECT_EQ(typed.status, 0);
    EXPECT_TRUE(typed.modes_kept);
    EXPECT_EQ(typed.err, "");
    expect_complete(wav, vgm);
    EXPECT_NEAR(read_sound_file(wav).samples.size() / 49716.0, trace_book().end_ns / 1e9, 0.002);

    // The terminal drops the output it holds at the signal: the screen does
    // not show how far the reading came, the line does.
    const TerminalRun interrupted = run_in_terminal({{"--wav", wav, "--vgm", vgm}, NO_AUDIO}, at_heading("\x03"));
    EXPECT_TRUE(interrupted.acted);
    EXPECT_EQ(interrupted.status, 128 + SIGINT);
    EXPECT_TRUE(interrupted.modes_kept);
    expect_said_how_far(interrupted.err, "SIGINT", wav);
    expect_complete(wav, vgm);
}

// A signal ends the program at its next call into the platform: the files
// hold the reading up to the signal, the terminal is restored, a line says
// how far the reading came, and the exit status names the signal.
TEST(Terminal, AnEndingSignalDuringFileOutputLeavesCompleteFiles) {
    const std::pair<int, const char*> signals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto& [signal, name] : signals) {
        Scratch scratch;
        const std::string wav = scratch.path("out.wav");
        const std::string vgm = scratch.path("out.vgm");
        TerminalAction action;
        action.cue = VERSE_CUE;  // a fraction of a second into the run
        action.signal = signal;
        const TerminalRun run = run_in_terminal({{"--wav", wav, "--vgm", vgm}, NO_AUDIO}, action);
        EXPECT_TRUE(run.acted);
        EXPECT_EQ(run.status, 128 + signal);
        EXPECT_TRUE(run.modes_kept) << signal;
        expect_said_how_far(run.err, name, wav);
        expect_files_up_to_signal(wav, vgm, run.screen);
    }
}

TEST(Terminal, AnEndingSignalDuringLiveOutputRestoresTheTerminal) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const TerminalRun run = run_in_terminal({{}, LIVE_AUDIO}, at_title("", signal));
        EXPECT_TRUE(run.acted);
        EXPECT_EQ(run.status, 128 + signal);
        EXPECT_TRUE(run.modes_kept) << signal;
        EXPECT_EQ(run.err, "") << signal;
        EXPECT_EQ(run.screen.find(HEADING_CUE), std::string::npos) << signal;
    }
}

// `fm-lukija | head -c 10`: the program dies of the broken pipe without a
// word, its files complete.
TEST(Terminal, AClosedPipeOnStandardOutputEndsQuietly) {
    Scratch scratch;
    const std::string wav = scratch.path("out.wav");
    const std::string vgm = scratch.path("out.vgm");
    const ProgramCommand live({}, LIVE_AUDIO);
    const ProgramCommand files({"--wav", wav, "--vgm", vgm}, {});
    for (const ProgramCommand& command : {live, files}) {
        const TerminalRun run = run_in_terminal(command, at_title("", 0, true));
        EXPECT_TRUE(run.acted);
        EXPECT_EQ(run.status, 128 + SIGPIPE);
        EXPECT_TRUE(run.modes_kept);
        EXPECT_EQ(run.err, "");
    }
    expect_complete(wav, vgm);
}

// SIGWINCH changes nothing; Ctrl-Z hands the terminal back as it was while
// the program is stopped, and it takes it again when continued.
TEST(Terminal, AResizedOrSuspendedTerminalReadsOn) {
    for (const bool suspend : {false, true}) {
        TerminalAction first;
        first.cue = TITLE_CUE;
        first.resize = !suspend;
        first.suspend = suspend;
        const TerminalRun run = run_in_terminal({{}, NO_AUDIO}, {first, at_heading("x")});
        EXPECT_TRUE(run.acted) << suspend << run.screen;
        ASSERT_EQ(run.seen.size(), 2u);
        EXPECT_TRUE(run.seen[0].reading_modes) << suspend;
        EXPECT_EQ(run.seen[0].stopped, suspend);
        EXPECT_EQ(run.seen[0].modes_kept_while_stopped, suspend);
        EXPECT_TRUE(run.seen[1].reading_modes) << suspend;
        EXPECT_EQ(run.status, 0) << suspend;
        EXPECT_TRUE(run.modes_kept) << suspend;
    }
}

// The direct console's terminal and the files are closed however the reading
// ends, and what fails in that is said; an ending signal still decides the
// exit status.
TEST(Terminal, AFailedCloseIsNamedWhenAKeyOrASignalEndsTheReading) {
    Scratch scratch;
    const std::string wav = std::filesystem::weakly_canonical(scratch.path("out.wav"));
    ProgramCommand terminal({}, LIVE_AUDIO);
    terminal.fail_closing("/dev/tty");
    ProgramCommand sound_file({"--wav", wav}, NO_AUDIO);
    sound_file.fail_closing(wav);
    TerminalAction signal;
    signal.cue = VERSE_CUE;
    signal.signal = SIGTERM;
    struct Case {
        ProgramCommand command;
        TerminalAction action;
        std::string err;
        int status;
    };
    const Case cases[] = {
        {terminal, at_title("x"), "fm-lukija: the terminal: Input/output error\n", 2},
        {sound_file, signal, "fm-lukija: " + wav + ": Input/output error\n", 128 + SIGTERM},
    };
    for (const Case& c : cases) {
        const TerminalRun run = run_in_terminal(c.command, c.action);
        EXPECT_TRUE(run.acted) << c.err;
        // After the line of how far a render came, when a signal ends it.
        const std::string said_first = "fm-lukija: SIGTERM at ";
        const bool how_far = run.err.compare(0, said_first.size(), said_first) == 0;
        EXPECT_EQ(how_far, c.status != 2) << run.err;
        EXPECT_EQ(how_far ? run.err.substr(run.err.find('\n') + 1) : run.err, c.err);
        EXPECT_EQ(run.status, c.status) << c.err;
        EXPECT_TRUE(run.modes_kept) << c.err;
    }
}

TEST(Terminal, AnErrorThatEndsTheProgramRestoresTheTerminal) {
    Scratch scratch;
    ProgramCommand full_disk({"--wav", scratch.path("out.wav"), "--vgm", "/dev/full"}, NO_AUDIO);
    ProgramCommand grows_too_large({"--wav", scratch.path("out.wav")}, NO_AUDIO);
    grows_too_large.limit_file_size(1 << 20);
    ProgramCommand refused_port({"--ports"}, {{"BLASTER", "A300"}});
    refused_port.run_unprivileged();
    for (const ProgramCommand& command : {full_disk, grows_too_large, refused_port}) {
        const TerminalRun run = run_in_terminal(command);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.modes_kept);
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

}  // namespace
