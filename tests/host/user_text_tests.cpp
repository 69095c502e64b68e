// A user's text on the host: FILE, - and --text through the real binary, the
// texts that cannot be read, the untrusted bytes of a file, and the host's
// reader itself.
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "data/embedded_text.h"
#include "host/audio_measures.h"
#include "host/book_trace.h"
#include "host/run_in_terminal.h"
#include "host/run_program.h"
#include "host/scratch.h"
#include "platform/host/user_text.h"
#include "support/program_trace.h"

namespace {

// A short text of our own, prose: each sentence a line of the echo.
const char PROSE[] =
    "Kala ui syv\xC3\xA4ll\xC3\xA4 vedess\xC3\xA4. Lintu lent\xC3\xA4\xC3\xA4 korkealla.\n"
    "\n"
    "Aamulla satoi lunta, ja lapset juoksivat pihalle. Illalla taivas oli kirkas.\n";

// The stored book written to a file and read as FILE, as standard input and
// as --text reads exactly as the stored book: the same echo, sound and log.
TEST(UserText, TheStoredBookAsATextReadsAsTheStoredBook) {
    Scratch scratch;
    const std::string book = scratch.path("joona.txt");
    write_file(book, std::string(EmbeddedText, EMBEDDED_TEXT_SIZE - 1));
    const auto read = [&](const std::string& name, std::vector<std::string> arguments, bool from_stdin) {
        arguments.insert(arguments.end(), {"--wav", scratch.path(name + ".wav"), "--vgm", scratch.path(name + ".vgm")});
        ProgramCommand command(arguments, NO_AUDIO);
        if (from_stdin) command.input_from(book);
        const ProgramResult result = run_program(command);
        EXPECT_EQ(result.err, "") << name;
        EXPECT_EQ(result.status, 0) << name;
        return result.out;
    };
    const std::string echo = read("stored", {}, false);
    EXPECT_EQ(echo, book_echo());
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        bool from_stdin;
    } ways[] = {
        {"file", {book}, false},
        {"stdin", {"-"}, true},
        {"given", {"--text", contents(book)}, false},
    };
    for (const auto& way : ways) {
        EXPECT_EQ(read(way.name, way.arguments, way.from_stdin), echo) << way.name;
        EXPECT_EQ(contents(scratch.path(std::string(way.name) + ".wav")), contents(scratch.path("stored.wav")))
            << way.name;
        EXPECT_EQ(contents(scratch.path(std::string(way.name) + ".vgm")), contents(scratch.path("stored.vgm")))
            << way.name;
    }
}

// A text laid out as the book starts where --from says, as the stored book
// does. A chapter, a verse or a paragraph that a text lacks is said once
// the text has been read through, in silence.
TEST(UserText, StartsWhereFromSaysInATextLaidOutAsTheBook) {
    Scratch scratch;
    const std::string book = scratch.path("joona.txt");
    write_file(book, std::string(EmbeddedText, EMBEDDED_TEXT_SIZE - 1));
    const std::string prose = scratch.path("proosa.txt");
    write_file(prose, PROSE);
    const ProgramResult stored = run_program({"--from", "3:4", "--vgm", "/dev/null"}, NO_AUDIO);
    const ProgramResult file = run_program({book, "--from", "3:4", "--vgm", "/dev/null"}, NO_AUDIO);
    EXPECT_EQ(file.status, 0);
    EXPECT_EQ(file.out.rfind("JOONA KULKI", 0), 0u) << file.out;
    EXPECT_EQ(file.out, stored.out);

    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    const Case cases[] = {
        {{prose, "--from", "3"}, "--from 3: " + prose + " is prose and has no paragraph 3"},
        {{book, "--from", "9"}, "--from 9: " + book + " has no chapter 9"},
        {{"--text", "Otsikko\n\n1:1 Yksi.\n", "--from", "1:2"}, "--from 1:2: the text given has no verse 1:2"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--vgm", "/dev/null"});
        const ProgramResult result = run_program(arguments, NO_AUDIO);
        EXPECT_EQ(result.err, "fm-lukija: " + c.line + "\n");
        EXPECT_EQ(result.out, "") << c.line;
        EXPECT_EQ(result.status, 2) << c.line;
    }
}

// Prose starts at the paragraph that --from names, or at its sentence; a
// paragraph with fewer goes on at the next. What is read is the whole
// reading's from there.
TEST(UserText, ProseStartsAtTheParagraphOrItsSentence) {
    Scratch scratch;
    const std::string prose = scratch.path("proosa.txt");
    write_file(prose, PROSE);
    const ProgramResult whole = run_program({prose, "--vgm", "/dev/null"}, NO_AUDIO);
    const struct {
        const char* from;
        const char* first_words;
    } cases[] = {
        {"1", "KALA UI"},          {"1:2", "LINTU LENT"},    {"2", "AAMULLA SATOI"},
        {"2:2", "ILLALLA TAIVAS"}, {"1:3", "AAMULLA SATOI"},
    };
    for (const auto& c : cases) {
        const ProgramResult result = run_program({prose, "--from", c.from, "--vgm", "/dev/null"}, NO_AUDIO);
        EXPECT_EQ(result.status, 0) << c.from;
        EXPECT_EQ(result.out.rfind(c.first_words, 0), 0u) << c.from << ": " << result.out;
        EXPECT_EQ(whole.out.substr(whole.out.size() - result.out.size()), result.out) << c.from;
    }
}

// Standard input holds the text, here a FIFO that a thread of the test
// writes and keeps open, and the keys still come from the terminal.
TEST(UserText, StandardInputIsTheTextAndTheTerminalTheKeys) {
    Scratch scratch;
    const std::string fifo = scratch.path("text.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        (void)::write(fd, PROSE, sizeof PROSE - 1);
        ::sleep(1);  // open, as a pipe whose writer is slower than the reading
        ::close(fd);
    });
    ProgramCommand command({"-"}, NO_AUDIO);
    command.input_from(fifo);
    TerminalAction action;
    action.cue = "VEDES";
    action.keys = "x";
    const TerminalRun run = run_in_terminal(command, action);
    writer.join();
    EXPECT_TRUE(run.acted) << run.screen;
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "fm-lukija: no audio device (SDL's dummy driver plays nothing); reading on without sound\n");
    EXPECT_TRUE(run.modes_kept);
    EXPECT_EQ(run.screen.find("LINTU"), std::string::npos) << run.screen;
}

// A reading that waits for more of its text, blocked in a read of a FIFO
// whose writer pauses: Ctrl-Z stops and fg continues it, after which the read
// goes on; an ending signal ends it there, its file complete, said with how
// far it came. What has come is spoken before the program waits for more.
TEST(UserText, AReadThatWaitsForTheTextTakesSignalsAsEveryWaitDoes) {
    for (const bool suspend : {true, false}) {
        Scratch scratch;
        const std::string fifo = scratch.path("text.fifo");
        const std::string wav = scratch.path("out.wav");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        std::thread writer([&] {
            // The ended program has closed its end: the write fails with
            // EPIPE in place of the signal ending the test.
            sigset_t pipe_signal;
            sigemptyset(&pipe_signal);
            sigaddset(&pipe_signal, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
            const int fd = ::open(fifo.c_str(), O_WRONLY);
            const std::string first = "Kala ui.\n\nKissa istui.\n\n";
            const std::string second = "Lintu lensi.\n";
            (void)::write(fd, first.data(), first.size());
            // Long enough that the program is stopped or ended at the cue
            // before the rest of its text comes, however loaded the machine.
            ::usleep(4000000);
            (void)::write(fd, second.data(), second.size());
            ::close(fd);
        });
        ProgramCommand command({"-", "--wav", wav}, NO_AUDIO);
        command.input_from(fifo);
        TerminalAction action;
        action.cue = "ISTUI -";
        action.suspend = suspend;
        action.signal = suspend ? 0 : SIGTERM;
        const TerminalRun run = run_in_terminal(command, action);
        writer.join();
        EXPECT_TRUE(run.acted) << run.screen;
        EXPECT_EQ(run.err.rfind(suspend ? "" : "fm-lukija: SIGTERM at ", 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.empty() ? std::string::npos : run.err.size() - 1) << run.err;
        EXPECT_TRUE(run.modes_kept);
        if (suspend) {
            EXPECT_TRUE(run.seen[0].stopped);
            EXPECT_EQ(run.status, 0);
            EXPECT_NE(run.screen.find("LIN"), std::string::npos) << run.screen;
        } else {
            EXPECT_EQ(run.status, 128 + SIGTERM);
            EXPECT_EQ(run.screen.find("LIN"), std::string::npos) << run.screen;
        }
        EXPECT_TRUE(read_sound_file(wav).readable);
    }
}

// A text typed on the terminal: the terminal is the text's, line by line,
// until Ctrl-D, and takes no keys of the reading.
TEST(UserText, ATextTypedOnTheTerminalIsReadAsTyped) {
    TerminalAction action;
    action.cue = "";
    action.keys = "Talo on punainen.\n\x04";
    const TerminalRun run = run_in_terminal({{"-", "--vgm", "/dev/null"}, NO_AUDIO}, action);
    EXPECT_TRUE(run.acted);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.modes_kept);
    EXPECT_NE(run.screen.find("PU"), std::string::npos) << run.screen;
    EXPECT_NE(run.screen.find("NEN -"), std::string::npos) << run.screen;
}

// A typed line is spoken as soon as it has been typed, before the next.
TEST(UserText, ATextTypedOnTheTerminalIsSpokenLineByLine) {
    const std::vector<TerminalAction> actions = {
        {"", "Talo on punainen.\n"},
        {"NEN -", "Kissa nukkuu.\n"},
        {"KUU -", "\x04"},
    };
    const TerminalRun run = run_in_terminal({{"-", "--vgm", "/dev/null"}, NO_AUDIO}, actions);
    EXPECT_TRUE(run.acted) << run.screen;
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

// A pipe whose writer pauses, here standard input with no FILE named: each
// line written is spoken before the next comes, and the whole reads as the
// same text from a file does. The writer waits for the echo of each line,
// as long as the machine may take, and writes the next line only then; a
// program that waits for later lines sees one only at that limit.
TEST(UserText, APipeIsSpokenAsItComes) {
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"Kala ui.\n", "UI -"},
        {"Lintu lensi\n", "LEN"},
        {"korkealla.\n", "ALLA -"},
    };
    Scratch scratch;
    const std::string echo_fifo = scratch.path("echo.fifo");
    ASSERT_EQ(::mkfifo(echo_fifo.c_str(), 0600), 0);
    int text[2];
    ASSERT_EQ(::pipe2(text, O_CLOEXEC), 0);
    ProgramCommand command({"--vgm", "/dev/null"}, NO_AUDIO);
    command.input_from(text[0]);
    command.output_to(echo_fifo);
    ProgramResult result{};
    std::thread program([&] { result = run_program(command); });
    const int echo = ::open(echo_fifo.c_str(), O_RDONLY);
    std::string shown;
    bool each_before_the_next = true;
    for (const auto& [line, cue] : lines) {
        ASSERT_EQ(::write(text[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (shown.find(cue) == std::string::npos && std::chrono::steady_clock::now() < limit) {
            pollfd out{echo, POLLIN, 0};
            if (::poll(&out, 1, 100) <= 0) continue;
            char buffer[256];
            const ssize_t n = ::read(echo, buffer, sizeof buffer);
            if (n <= 0) break;
            shown.append(buffer, static_cast<size_t>(n));
        }
        each_before_the_next = each_before_the_next && shown.find(cue) != std::string::npos;
    }
    ::close(text[1]);
    for (char buffer[256]; ::read(echo, buffer, sizeof buffer) > 0;) {
    }
    program.join();
    ::close(text[0]);
    ::close(echo);
    EXPECT_TRUE(each_before_the_next) << shown;
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
}

// Standard input is the text when it is a pipe or a file and no FILE or
// --text is given, as "-" makes it; a terminal or /dev/null leaves the
// stored book.
TEST(UserText, StandardInputThatHoldsATextIsReadWithoutADash) {
    Scratch scratch;
    const std::string prose = scratch.path("proosa.txt");
    write_file(prose, PROSE);
    const auto echo_of = [&](const std::vector<std::string>& arguments, const std::string& input) {
        std::vector<std::string> all = arguments;
        all.insert(all.end(), {"--vgm", "/dev/null"});
        ProgramCommand command(all, NO_AUDIO);
        if (!input.empty()) command.input_from(input);
        const ProgramResult result = run_program(command);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.status, 0);
        return result.out;
    };
    const std::string prose_echo = echo_of({prose}, "");
    EXPECT_NE(prose_echo.find("KIR"), std::string::npos);
    EXPECT_EQ(echo_of({}, prose), prose_echo);
    EXPECT_EQ(echo_of({"-"}, prose), prose_echo);
    EXPECT_EQ(echo_of({}, "/dev/null"), book_echo());
    ProgramCommand nothing({"-", "--vgm", "/dev/null"}, NO_AUDIO);
    nothing.input_from("/dev/null");
    const ProgramResult empty = run_program(nothing);
    EXPECT_EQ(empty.err, "fm-lukija: standard input: nothing to read\n");
    EXPECT_EQ(empty.status, 1);

    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    ASSERT_EQ(::write(pipe_ends[1], PROSE, sizeof PROSE - 1), static_cast<ssize_t>(sizeof PROSE - 1));
    ::close(pipe_ends[1]);
    ProgramCommand piped({"--vgm", "/dev/null"}, NO_AUDIO);
    piped.input_from(pipe_ends[0]);
    const ProgramResult result = run_program(piped);
    ::close(pipe_ends[0]);
    EXPECT_EQ(result.out, prose_echo);

    TerminalAction action;
    action.cue = "JOONA";
    action.keys = "x";
    const TerminalRun run = run_in_terminal({{"--vgm", "/dev/null"}, NO_AUDIO}, action);
    EXPECT_TRUE(run.acted) << run.screen;
    EXPECT_EQ(run.status, 0);
}

// Notepad's "Unicode": UTF-16 with a byte order mark, little- or big-endian,
// reads as the same text in UTF-8 does.
TEST(UserText, UTF16WithAByteOrderMarkReadsAsUTF8Does) {
    Scratch scratch;
    const std::string utf8 = scratch.path("utf8.txt");
    write_file(utf8, PROSE);
    std::string little = "\xFF\xFE";
    std::string big = "\xFE\xFF";
    for (size_t i = 0; i < sizeof PROSE - 1;) {
        const unsigned char c = static_cast<unsigned char>(PROSE[i]);
        // PROSE holds ASCII and the two-byte letters ä and ö.
        const unsigned unit = c < 0x80 ? c : (c & 0x1Fu) << 6 | (static_cast<unsigned char>(PROSE[i + 1]) & 0x3Fu);
        i += c < 0x80 ? 1 : 2;
        little += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
        big += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
    }
    write_file(scratch.path("little.txt"), little);
    write_file(scratch.path("big.txt"), big);
    const ProgramResult expected = run_program({utf8, "--vgm", "/dev/null"}, NO_AUDIO);
    EXPECT_NE(expected.out.find("SYV"), std::string::npos);
    for (const char* name : {"little.txt", "big.txt"}) {
        const ProgramResult result = run_program({scratch.path(name), "--vgm", "/dev/null"}, NO_AUDIO);
        EXPECT_EQ(result.out, expected.out) << name;
        EXPECT_EQ(result.status, 0) << name;
    }
}

// --words prints what the line speaker would be handed, as speak-trace
// words does, and sounds nothing: for a file, a text given, and the stored
// book, whose words are those of the book as a text.
TEST(UserText, WordsPrintsTheWordsToBeSpokenAndExits) {
    Scratch scratch;
    const std::string prose = scratch.path("proosa.txt");
    write_file(prose, PROSE);
    const std::string book = scratch.path("joona.txt");
    write_file(book, std::string(EmbeddedText, EMBEDDED_TEXT_SIZE - 1));
    const ProgramResult words = run_program({"--words", prose}, NO_AUDIO);
    EXPECT_EQ(words.out,
              "Kala ui syv\xC3\xA4ll\xC3\xA4 vedess\xC3\xA4.\nLintu lent\xC3\xA4\xC3\xA4 korkealla.\n"
              "Aamulla satoi lunta, ja lapset juoksivat pihalle.\nIllalla taivas oli kirkas.\n");
    EXPECT_EQ(words.out, words_of_text(prose));
    EXPECT_EQ(words.err, "");
    EXPECT_EQ(words.status, 0);
    const ProgramResult given = run_program({"--words", "--text", "Kokous on 3.5. klo 14."}, NO_AUDIO);
    EXPECT_EQ(given.out, "Kokous on kolmas toukokuuta kello nelj\xC3\xA4toista.\n");
    const ProgramResult stored = run_program({"--words"}, NO_AUDIO);
    EXPECT_EQ(stored.out, words_of_text(book));
    EXPECT_GT(stored.out.size(), 5000u);
    EXPECT_EQ(stored.status, 0);
    ProgramCommand piped({"--words", "--from", "4"}, NO_AUDIO);
    piped.input_from(book);
    const ProgramResult from = run_program(piped);
    EXPECT_EQ(from.out.rfind("nelj\xC3\xA4s luku.\n", 0), 0u) << from.out.substr(0, 100);
}

// A program, a message catalogue (Finnish, but with the NULs of its
// tables), control bytes, or a text that speaks nothing: each is said in
// one line, and neither a sound file nor a log is written, one that was
// there kept as it was.
TEST(UserText, WhatIsNoTextOrSpeaksNothingWritesNoFile) {
    Scratch scratch;
    const std::string empty = scratch.path("tyhja.txt");
    write_file(empty, "");
    const std::string emoji = scratch.path("emoji.txt");
    write_file(emoji, "\xF0\x9F\x98\x80 \xF0\x9F\x8E\x89\n\n\xE2\x9D\xA4\n");
    const std::string controls = scratch.path("ohjaus.bin");
    write_file(controls, "\x01\x02\x03\x04\x05\x06\x07\x08\x10\x11\x12Kala ui.\n");
    struct Case {
        std::string file;
        std::string message;
        int status;
    };
    const char* const nul_bytes = ": not a text: it holds NUL bytes and is not UTF-16\n";
    const Case cases[] = {
        {"/bin/ls", "/bin/ls" + std::string(nul_bytes), 2},
        {"/usr/share/locale/fi/LC_MESSAGES/coreutils.mo",
         "/usr/share/locale/fi/LC_MESSAGES/coreutils.mo" + std::string(nul_bytes), 2},
        {controls, controls + ": not a text: it is mostly control bytes\n", 2},
        {empty, empty + ": nothing to read\n", 1},
        {emoji, emoji + ": nothing to read\n", 1},
    };
    const std::string wav = scratch.path("out.wav");
    const std::string vgm = scratch.path("out.vgm");
    for (const Case& c : cases) {
        write_file(wav, "kept");
        ::unlink(vgm.c_str());
        const ProgramResult result = run_program({"-q", c.file, "-o", wav, "--vgm", vgm}, NO_AUDIO);
        EXPECT_EQ(result.err, "fm-lukija: " + c.message) << c.file;
        EXPECT_EQ(result.status, c.status) << c.file;
        EXPECT_EQ(contents(wav), "kept") << c.file;
        EXPECT_NE(::access(vgm.c_str(), F_OK), 0) << c.file;
    }
}

// A file that may not be read, as anyone but root finds it.
TEST(UserText, AFileWithoutReadPermissionIsNamedAndExits2) {
    Scratch scratch;
    const std::string file = scratch.path("secret.txt");
    write_file(file, PROSE);
    ::chmod(file.c_str(), 0);
    ::chmod(scratch.path("").c_str(), 0755);
    ProgramCommand command({file, "--vgm", "/dev/null"}, NO_AUDIO);
    command.run_unprivileged();
    const ProgramResult result = run_program(command);
    if (result.status == ProgramCommand::STILL_PRIVILEGED) GTEST_SKIP() << "the tests cannot run unprivileged here";
    EXPECT_EQ(result.err, "fm-lukija: " + file + ": Permission denied\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 2);
}

// A read that fails midway, from a real device: standard input is the
// master side of a pseudo-terminal whose other side wrote the text and
// closed, after which the kernel fails the read with EIO. (No file system
// here can be made to fail a read without privileges.) What was read before
// has been spoken.
TEST(UserText, AReadErrorMidwayIsNamedAfterWhatWasReadIsSpoken) {
    int master = -1;
    int slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    ASSERT_EQ(::write(slave, PROSE, sizeof PROSE - 1), static_cast<ssize_t>(sizeof PROSE - 1));
    ::close(slave);
    ProgramCommand command({"-", "--vgm", "/dev/null"}, NO_AUDIO);
    command.input_from(master);
    const ProgramResult result = run_program(command);
    ::close(master);
    EXPECT_EQ(result.err, "fm-lukija: standard input: Input/output error\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.out.find("KIR"), std::string::npos) << result.out;  // the last sentence, "kirkas"
}

// Nothing of a file but the echo of spoken letters and the separators
// reaches the terminal: escape sequences, C0 and C1 controls and invalid
// UTF-8 among a few words leave it as it was. Every byte on the screen is
// one of the echo's: a capital letter, Ä or Ö in UTF-8, a space, a hyphen or
// a line end.
TEST(UserText, AnUntrustedFileReachesTheTerminalOnlyAsTheEcho) {
    std::string hostile =
        "Kala \x1B[2J\x1B]0;otsikko\x07\x1B[31mui \x1B"
        "c\x1BP1;2q\x1B\\ lammessa.\n";
    for (int c = 1; c < 0x20; ++c) hostile += static_cast<char>(c);
    hostile +=
        "\xC2\x85\xC2\x9B"
        "31m\xC2\x9D"
        "0;x\xC2\x9C";  // C1 controls in UTF-8
    hostile +=
        "\x9B"
        "2J\x84\x8E\x99";                                            // and as bytes alone
    hostile += "\xC0\xAF\xED\xA0\x80\xF8\x88\x80\x80\x80\xFF\xFE ";  // invalid UTF-8
    hostile += "S\xC3\xA4\xC3\xA4 \xC3\x96ljy \x7F\x1B[?1049h\x1B[6n loppuu.\n";
    Scratch scratch;
    const std::string file = scratch.path("hostile.txt");
    write_file(file, hostile);
    const TerminalRun run = run_in_terminal({{file, "--vgm", "/dev/null"}, NO_AUDIO});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.modes_kept);
    for (size_t i = 0; i < run.screen.size(); ++i) {
        const char c = run.screen[i];
        if ((c >= 'A' && c <= 'Z') || c == ' ' || c == '-' || c == '\r' || c == '\n') continue;
        const std::string pair = run.screen.substr(i, 2);
        ASSERT_TRUE(pair == "\xC3\x84" || pair == "\xC3\x96")
            << "byte " << i << " (" << int(static_cast<unsigned char>(c)) << ") of " << run.screen;
        ++i;
    }
    EXPECT_NE(run.screen.find("KA"), std::string::npos) << run.screen;
    EXPECT_NE(run.screen.find("LOP"), std::string::npos) << run.screen;
}

// Past the text's first bytes, where a zero byte refuses it, the zero byte
// reads as a space and never ends the reading.
TEST(UserText, AZeroByteReadsAsASpace) {
    Scratch scratch;
    const std::string file = scratch.path("zero.txt");
    std::string start;
    while (start.size() <= 4096) start += "Kala ui.\n";
    write_file(file, start + std::string("Kala\0ui.\n\0\0Lintu\0lensi.\n", 25));
    const ProgramResult with_zeros = run_program({file, "--vgm", "/dev/null"}, NO_AUDIO);
    const ProgramResult with_spaces =
        run_program({"--text", start + "Kala ui.\n  Lintu lensi.\n", "--vgm", "/dev/null"}, NO_AUDIO);
    EXPECT_EQ(with_zeros.status, 0);
    EXPECT_NE(with_zeros.out.find("LEN"), std::string::npos) << with_zeros.out;
    EXPECT_EQ(with_zeros.out, with_spaces.out);
}

// A line of 10 MB with no space: characters of another script, passed over
// in silence, with a letter after every 170 of them, so that the letters
// make one word of some 20000 that the line speaker gets in cuts. It reads to
// its end, holding no more memory than a short text.
TEST(UserText, ATenMegabyteLineReadsToItsEndInBoundedMemory) {
    Scratch scratch;
    const std::string long_line = scratch.path("long.txt");
    {
        std::ofstream out(long_line, std::ios::binary);
        std::string block;
        for (int i = 0; i < 170; ++i) block += "\xE6\xBC\xA2";  // U+6F22, a CJK ideograph
        block += "a";
        for (size_t written = 0; written < 10000000; written += block.size()) out << block;
        out << " loppu.\n";
    }
    const std::string short_text = scratch.path("short.txt");
    write_file(short_text, PROSE);
    const ProgramResult long_run = run_program({long_line, "-q", "--vgm", "/dev/null"}, NO_AUDIO);
    const ProgramResult short_run = run_program({short_text, "-q", "--vgm", "/dev/null"}, NO_AUDIO);
    EXPECT_EQ(long_run.status, 0) << long_run.err;
    EXPECT_EQ(short_run.status, 0) << short_run.err;
    EXPECT_LT(long_run.peak_rss_kb - short_run.peak_rss_kb, 2048);
    const ProgramResult echoed = run_program({long_line, "--vgm", "/dev/null"}, NO_AUDIO);
    EXPECT_EQ(echoed.out.substr(echoed.out.size() - 10), " LOPPU - \n");
}

// The host's reader: a given text comes in the pieces asked for, and the
// title is the first line that holds more than its line end, in Latin-1.
TEST(UserText, GivesItsBytesAndTitle) {
    const std::unique_ptr<UserText> text = UserText::given("\n\nOtsikko\nrunko");
    char buffer[5];
    std::string read;
    for (size_t n; (n = text->read(buffer, sizeof buffer)) > 0;) read.append(buffer, n);
    EXPECT_EQ(read, "\n\nOtsikko\nrunko");
    EXPECT_EQ(text->name(), "the text given");

    struct Case {
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"JOONA\n\n\t1 Luku\n", "JOONA"},
        {"\r\n\r\nKirje \t\r\nrunko", "Kirje"},
        {"\xEF\xBB\xBFP\xC3\xA4iv\xC3\xA4kirja\n", "P\xE4iv\xE4kirja"},  // UTF-8 with its mark
        {"P\xE4iv\xE4kirja\n", "P\xE4iv\xE4kirja"},                      // Windows-1252
        {"Kalaa \xE6\xBC\xA2 ja \xE2\x82\xAC\n", "Kalaa  ja"},           // beyond Latin-1: left out
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<UserText> given = UserText::given(c.text);
        while (given->read(buffer, sizeof buffer) > 0) {
        }
        EXPECT_EQ(given->title(), c.title) << c.text;
    }
}

}  // namespace
