#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/audio_measures.h"
#include "host/book_trace.h"
#include "host/run_program.h"
#include "host/scratch.h"
#include "host/vgm_file.h"
#include "seam/ym3812.h"

namespace {

TEST(Program, ReportsAMissingChipAndExits255) {
    struct Case {
        const char* blaster;
        const char* line;
    };
    for (const Case& c : {Case{"A240", "OPL2 not detected at 0x240\n"}, Case{"A2a0 I5", "OPL2 not detected at 0x2A0\n"},
                          Case{"A300", "OPL2 not detected at 0x300\n"}}) {
        const ProgramResult result = run_program({}, {{"BLASTER", c.blaster}});
        EXPECT_EQ(result.out, c.line) << c.blaster;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.status, 255);
    }
}

TEST(Program, HelpAndVersionPrintALineOrMoreAndExit0) {
    struct Case {
        const char* option;
        const char* begins;
    };
    for (const Case& c : {Case{"--help", "usage: fm-lukija [OPTION]..."}, Case{"-h", "usage: fm-lukija [OPTION]..."},
                          Case{"--version", "fm-lukija 1.0.0\n"}, Case{"--vers", "fm-lukija 1.0.0\n"}}) {
        const ProgramResult result = run_program({c.option});
        EXPECT_EQ(result.out.rfind(c.begins, 0), 0u) << result.out;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.status, 0);
    }
    EXPECT_EQ(run_program({"--version"}).out, "fm-lukija 1.0.0\n");
}

TEST(Program, HelpThatCannotBeShownIsNamedAndExits2) {
    ProgramCommand command({"--help"}, {});
    command.output_to("/dev/full");
    const ProgramResult result = run_program(command);
    EXPECT_EQ(result.err, "fm-lukija: standard output: No space left on device\n");
    EXPECT_EQ(result.status, 2);
}

// A full disk, of every format: the MP3 writer of libsndfile says so only
// in its error state. `ulimit -f`: the write past it fails (the program
// ignores SIGXFSZ, which would end it silently), and the file holds what
// came before, readable.
TEST(Program, AFileThatCannotBeWrittenIsNamedAndExits2) {
    Scratch scratch;
    const std::string too_large_wav = scratch.path("too-large.wav");
    const std::string too_large_vgm = scratch.path("too-large.vgm");
    const std::string too_large_flac = scratch.path("too-large.flac");
    const std::string too_large_ogg = scratch.path("too-large.ogg");
    struct Case {
        const char* option;
        std::string path;
        long file_size_limit;
        std::string line;
    };
    std::vector<Case> cases = {
        {"--wav", "/nonexistent/out.wav", -1, "fm-lukija: /nonexistent/out.wav: No such file or directory\n"},
        {"--wav", "/dev/full", -1, "fm-lukija: /dev/full: No space left on device\n"},
        {"--wav", too_large_wav, 1 << 16, "fm-lukija: " + too_large_wav + ": File too large\n"},
        {"--vgm", "/nonexistent/out.vgm", -1, "fm-lukija: /nonexistent/out.vgm: No such file or directory\n"},
        {"--vgm", "/dev/full", -1, "fm-lukija: /dev/full: No space left on device\n"},
        {"--vgm", too_large_vgm, 1 << 16, "fm-lukija: " + too_large_vgm + ": File too large\n"},
        {"-o", too_large_flac, 1 << 16, "fm-lukija: " + too_large_flac + ": File too large\n"},
        {"-o", too_large_ogg, 1 << 16, "fm-lukija: " + too_large_ogg + ": File too large\n"},
    };
    for (const char* extension : {"wav", "flac", "ogg", "opus", "mp3"}) {
        const std::string full = scratch.path(std::string("full.") + extension);
        std::filesystem::create_symlink("/dev/full", full);
        cases.push_back({"-o", full, -1, "fm-lukija: " + full + ": No space left on device\n"});
    }
    for (const Case& c : cases) {
        ProgramCommand command({"-q", c.option, c.path}, NO_AUDIO);
        if (c.file_size_limit >= 0) command.limit_file_size(c.file_size_limit);
        const ProgramResult result = run_program(command);
        EXPECT_EQ(result.err, c.line);
        EXPECT_EQ(result.status, 2) << c.line;
    }
    const SoundFileContents up_to_the_limit = read_sound_file(too_large_wav);
    ASSERT_TRUE(up_to_the_limit.readable);
    EXPECT_GT(up_to_the_limit.samples.size(), 16000u);
    EXPECT_LE(up_to_the_limit.samples.size(), (1u << 15));
    const SoundFileContents flac_up_to_the_limit = read_sound_file(too_large_flac);
    ASSERT_TRUE(flac_up_to_the_limit.readable);
    EXPECT_GT(flac_up_to_the_limit.samples.size(), 16000u);
    const size_t common = std::min(flac_up_to_the_limit.samples.size(), up_to_the_limit.samples.size());
    EXPECT_TRUE(std::equal(up_to_the_limit.samples.begin(), up_to_the_limit.samples.begin() + common,
                           flac_up_to_the_limit.samples.begin()));
    const VgmFile log_up_to_the_limit = read_vgm_file(too_large_vgm);
    EXPECT_TRUE(log_up_to_the_limit.valid_so_far);
    EXPECT_GT(log_up_to_the_limit.total_samples, 44100u);
    // Cut within a page, the Ogg file reads up to its last whole one: some
    // fifteen seconds of the book at 16000 Hz.
    const SoundFileContents ogg_up_to_the_limit = read_sound_file(too_large_ogg);
    ASSERT_TRUE(ogg_up_to_the_limit.readable);
    EXPECT_GT(ogg_up_to_the_limit.samples.size(), 16000u * 5);
}

// Started with standard output closed, the program would open its first
// file on descriptor 1 and write the echo into it.
TEST(Program, AClosedStandardOutputTakesNothingOfTheFiles) {
    Scratch scratch;
    const std::vector<std::string> last_verse = {"--from", "4:11"};
    const std::string wav = scratch.path("reference.wav");
    const std::string vgm = scratch.path("reference.vgm");
    std::vector<std::string> arguments = last_verse;
    arguments.insert(arguments.end(), {"--wav", wav, "--vgm", vgm});
    ASSERT_EQ(run_program(arguments, NO_AUDIO).status, 0);
    arguments = last_verse;
    arguments.insert(arguments.end(), {"--wav", scratch.path("closed.wav"), "--vgm", scratch.path("closed.vgm")});
    ProgramCommand closed(arguments, NO_AUDIO);
    closed.close_output();
    const ProgramResult result = run_program(closed);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(contents(scratch.path("closed.wav")), contents(wav));
    EXPECT_EQ(contents(scratch.path("closed.vgm")), contents(vgm));
}

// A file whose close fails, as a network file system's can, is named
// however the reading ends: at its end, or after the error that cut it short,
// which is said first. A run that fails before the reading begins leaves
// the file as it was, and says nothing of it.
TEST(Program, AFileThatCannotBeClosedIsNamedAndExits2) {
    Scratch scratch;
    const std::string wav = std::filesystem::weakly_canonical(scratch.path("out.wav"));
    const std::string vgm = std::filesystem::weakly_canonical(scratch.path("out.vgm"));
    const std::string wav_line = "fm-lukija: " + wav + ": Input/output error\n";
    ProgramCommand wav_at_the_end({"--wav", wav}, NO_AUDIO);
    wav_at_the_end.fail_closing(wav);
    ProgramCommand vgm_at_the_end({"--vgm", vgm}, NO_AUDIO);
    vgm_at_the_end.fail_closing(vgm);
    ProgramCommand wav_after_a_file_not_written({"--wav", wav, "--vgm", "/dev/full"}, NO_AUDIO);
    wav_after_a_file_not_written.fail_closing(wav);
    ProgramCommand wav_after_a_file_not_created({"--wav", wav, "--vgm", "/nonexistent/out.vgm"}, NO_AUDIO);
    wav_after_a_file_not_created.fail_closing(wav);
    ProgramCommand wav_after_standard_output({"--wav", wav}, NO_AUDIO);
    wav_after_standard_output.fail_closing(wav);
    wav_after_standard_output.output_to("/dev/full");
    const std::pair<ProgramCommand, std::string> cases[] = {
        {wav_at_the_end, wav_line},
        {vgm_at_the_end, "fm-lukija: " + vgm + ": Input/output error\n"},
        {wav_after_a_file_not_written, "fm-lukija: /dev/full: No space left on device\n" + wav_line},
        {wav_after_a_file_not_created, "fm-lukija: /nonexistent/out.vgm: No such file or directory\n"},
        {wav_after_standard_output, "fm-lukija: standard output: No space left on device\n"},
    };
    for (const auto& [command, err] : cases) {
        const ProgramResult result = run_program(command);
        EXPECT_EQ(result.err, err);
        EXPECT_EQ(result.status, 2) << err;
    }
}

// A name or a value in a message is quoted as coreutils quotes it: a file
// name only where it must be, a control character escaped so that the
// terminal showing the message never acts on it.
TEST(Program, NamesAndValuesInMessagesAreQuotedAsCoreutilsQuotesThem) {
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"/nonexistent/kirje.txt"}, "/nonexistent/kirje.txt: No such file or directory"},
        {{"/nonexistent/k\xC3\xA4si.txt"}, "/nonexistent/k\xC3\xA4si.txt: No such file or directory"},
        {{"/nonexistent/kirje(1).txt"}, "'/nonexistent/kirje(1).txt': No such file or directory"},
        {{"/nonexistent/Joonan'"}, "'/nonexistent/Joonan'\\''': No such file or directory"},
        {{"/nonexistent/\x1B]52;c;eA==\x07.txt"},
         "'/nonexistent/'$'\\033'']52;c;eA=='$'\\a''.txt': No such file or directory"},
        {{"/nonexistent/\xFF\n"}, "'/nonexistent/'$'\\377'$'\\n': No such file or directory"},
        {{"--vgm", "/nonexistent/\t.vgm"}, "'/nonexistent/'$'\\t''.vgm': No such file or directory"},
        {{"-r", "9\x1B[2J"},
         "option --rate takes a whole number from 50 to 400, not '9'$'\\033''[2J' (try fm-lukija --help)"},
    };
    for (const auto& c : cases) {
        const ProgramResult result = run_program(c.arguments, NO_AUDIO);
        EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1), "fm-lukija: " + c.err + "\n");
        EXPECT_EQ(result.status, 2) << c.err;
    }
}

// Output that is lost is a failure: the program says so in one line and
// ends instead of reading on to nobody. It ends at the first letter of the
// title, which it could not show, before anything sounded: the sound files
// are left as they were. A closed pipe whose SIGPIPE is not ignored ends
// the program by that signal, as a pipeline's programs end.
TEST(Program, StandardOutputThatCannotBeWrittenIsNamedAndExits2) {
    Scratch scratch;
    const std::string wav = scratch.path("out.wav");
    const std::string vgm = scratch.path("out.vgm");
    const std::vector<std::string> arguments = {"--wav", wav, "--vgm", vgm};
    ProgramCommand full_disk(arguments, NO_AUDIO);
    full_disk.output_to("/dev/full");
    ProgramCommand closed_pipe(arguments, NO_AUDIO);
    closed_pipe.output_to_a_closed_pipe_ignoring_sigpipe();
    int reader_gone[2];
    ASSERT_EQ(::pipe(reader_gone), 0);
    ::close(reader_gone[0]);
    ProgramCommand closed_pipe_signalling(arguments, NO_AUDIO);
    closed_pipe_signalling.output_to(reader_gone[1]);
    const struct {
        ProgramCommand command;
        std::string line;
        int status;
    } cases[] = {
        {full_disk, "fm-lukija: standard output: No space left on device\n", 2},
        {closed_pipe, "fm-lukija: standard output: Broken pipe\n", 2},
        {closed_pipe_signalling, "", 128 + SIGPIPE},
    };
    for (const auto& [command, line, status] : cases) {
        write_file(wav, "an older file");
        write_file(vgm, "an older log");
        const ProgramResult result = run_program(command);
        EXPECT_EQ(result.err, line);
        EXPECT_EQ(result.status, status) << line;
        EXPECT_EQ(contents(wav), "an older file") << line;
        EXPECT_EQ(contents(vgm), "an older log") << line;
    }
    ::close(reader_gone[1]);
}

// A render's echo reaches standard output a line at a time, not a letter at
// a time: a pipe read as fast as it fills holds whole lines only, since a
// write of up to a page reaches a pipe whole. The one exception is the
// start of the title, written alone as the sound begins.
TEST(Program, ARendersEchoIsWrittenALineAtATime) {
    Scratch scratch;
    int out_pipe[2];
    ASSERT_EQ(::pipe(out_pipe), 0);
    ProgramCommand command({"--wav", scratch.path("out.wav")}, NO_AUDIO);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();  // no controlling terminal: the whole echo goes to standard output
        ::dup2(::open("/dev/null", O_RDWR), STDIN_FILENO);
        ::dup2(out_pipe[1], STDOUT_FILENO);
        command.exec();
    }
    ::close(out_pipe[1]);
    std::string out;
    size_t reads = 0, cut_lines = 0;
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(out_pipe[0], buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<size_t>(n));
        if (reads++ > 0 && out.back() != '\n') ++cut_lines;
    }
    ::close(out_pipe[0]);
    int status = -1;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, book_echo());
    EXPECT_GT(reads, 0u);
    EXPECT_EQ(cut_lines, 0u) << "of " << reads << " reads";
}

// Root writes wherever permission bits say no: a read-only file system
// stops it, mounted where only the program sees it.
TEST(Program, AReadOnlyFolderIsNamedAndExits2) {
    for (const char* option : {"--wav", "--vgm"}) {
        Scratch scratch;
        const std::string folder = scratch.path("read-only");
        std::filesystem::create_directory(folder);
        const std::string file = folder + "/out";
        ProgramCommand command({option, file}, NO_AUDIO);
        command.mount_read_only(folder);
        const ProgramResult result = run_program(command);
        if (result.status == ProgramCommand::CANNOT_MOUNT) GTEST_SKIP() << result.err;
        EXPECT_EQ(result.err, "fm-lukija: " + file + ": Read-only file system\n");
        EXPECT_EQ(result.status, 2);
    }
}

TEST(Program, AFolderWithoutWritePermissionIsNamedAndExits2) {
    for (const char* option : {"--wav", "--vgm"}) {
        Scratch scratch;
        const std::string folder = scratch.path("locked");
        std::filesystem::create_directory(folder);
        namespace fs = std::filesystem;
        fs::permissions(fs::path(folder).parent_path(), fs::perms::others_exec, fs::perm_options::add);
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        const std::string file = folder + "/out";
        ProgramCommand command({option, file}, NO_AUDIO);
        command.run_unprivileged();
        const ProgramResult result = run_program(command);
        if (result.status == ProgramCommand::STILL_PRIVILEGED)
            GTEST_SKIP() << "the tests cannot run the program unprivileged here";
        EXPECT_EQ(result.err, "fm-lukija: " + file + ": Permission denied\n");
        EXPECT_EQ(result.status, 2);
    }
}

// --ports takes the port from BLASTER, which anyone may set: a port that is
// not the FM address port of an AdLib or a Sound Blaster is refused before
// the kernel is asked for it. Every --ports run here is unprivileged, so that
// none could reach a port.
TEST(Program, PortsRefusesAPortOfNoSoundCardAndExits2) {
    struct Case {
        const char* blaster;
        const char* port;
    };
    const Case cases[] = {{"A300", "0x300"}, {"A2a0 I5", "0x2A0"}, {"A200", "0x200"},  {"A215", "0x215"},
                          {"A221", "0x221"}, {"A389", "0x389"},    {"A3880", "0x3880"}};
    for (const Case& c : cases) {
        ProgramCommand command({"--ports"}, {{"BLASTER", c.blaster}});
        command.run_unprivileged();
        const ProgramResult result = run_program(command);
        if (result.status == ProgramCommand::STILL_PRIVILEGED)
            GTEST_SKIP() << "the tests cannot run the program unprivileged here";
        EXPECT_EQ(result.err, std::string("fm-lukija: --ports: ") + c.port +
                                  " is not a sound card's FM port (0x388; 0x210-0x280 in steps of 0x10, or 8 above)\n");
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.status, 2);
    }
}

// The ports of a sound card, asked for without the right to them. A kernel
// built without ioperm denies them to root too.
TEST(Program, PortsWithoutPermissionExits2) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* ports;
    };
    const Case cases[] = {{{}, "0x388-0x389"},
                          {{{"BLASTER", "A220 I5 D1 T4"}}, "0x220-0x221"},
                          {{{"BLASTER", "A228"}}, "0x228-0x229"},
                          {{{"BLASTER", "A280"}}, "0x280-0x281"}};
    for (const Case& c : cases) {
        ProgramCommand command({"--ports"}, c.environment);
        command.run_unprivileged();
        const ProgramResult result = run_program(command);
        if (result.status == ProgramCommand::STILL_PRIVILEGED)
            GTEST_SKIP() << "the tests cannot run the program unprivileged here";
        const std::string denied = std::string("fm-lukija: --ports: no access to ports ") + c.ports + ": ";
        EXPECT_TRUE(result.err == denied + "Operation not permitted (run as root)\n" ||
                    result.err == denied + "Function not implemented (this kernel has no ioperm)\n")
            << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.status, 2);
    }
}

}  // namespace
