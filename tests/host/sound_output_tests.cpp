// Where the sound and the echo go, through the real binary: the sound file
// formats, a WAV on standard output with the echo kept out of it, and the
// quiet reading.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>

#include "host/audio_measures.h"
#include "host/book_trace.h"
#include "host/expected_formats.h"
#include "host/flac_tool.h"
#include "host/run_in_terminal.h"
#include "host/run_program.h"
#include "host/scratch.h"
#include "host/vgm_file.h"

namespace {

// The book's last verse, a few seconds long.
const std::vector<std::string> LAST_VERSE = {"--from", "4:11"};

std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The whole book as --wav writes it.
std::string book_wav(const Scratch& scratch) {
    const std::string path = scratch.path("book.wav");
    EXPECT_EQ(run_program({"--wav", path}, NO_AUDIO).status, 0);
    return contents(path);
}

// Where a WAV's samples begin: after the header of its data chunk, the
// chunks before it walked from the first.
size_t samples_at(const std::string& wav) {
    size_t at = 12;
    while (at + 8 <= wav.size() && wav.compare(at, 4, "data") != 0) {
        uint32_t size = 0;
        for (int i = 3; i >= 0; --i) size = size << 8 | static_cast<uint8_t>(wav[at + 4 + i]);
        at += 8 + size + size % 2;
    }
    return at + 8;
}

bool is_streams_header(const std::string& wav) {
    return wav.compare(0, 8, std::string("RIFF\xFF\xFF\xFF\xFF", 8)) == 0 &&
           wav.compare(samples_at(wav) - 8, 8, std::string("data\xFF\xFF\xFF\xFF", 8)) == 0;
}

// -o takes the format from the name's extension, in any case; the lossy
// formats hold the sound resampled, of the same length.
TEST(SoundOutput, EveryFormatReadsBack) {
    Scratch scratch;
    const std::string wav = scratch.path("verse.wav");
    ASSERT_EQ(run_program(with(LAST_VERSE, {"-q", "--wav", wav}), NO_AUDIO).status, 0);
    const SoundFileContents reference = read_sound_file(wav);
    ASSERT_TRUE(reference.readable);
    const double length_s = reference.samples.size() / 49716.0;
    ASSERT_GT(length_s, 5);
    for (const ExpectedFormat& c : EXPECTED_FORMATS) {
        const std::string path = scratch.path(c.name);
        const ProgramResult result = run_program(with(LAST_VERSE, {"-q", "-o", path}), NO_AUDIO);
        EXPECT_EQ(result.err, "") << c.name;
        EXPECT_EQ(result.status, 0) << c.name;
        const SoundFileContents file = read_sound_file(path);
        ASSERT_TRUE(file.readable) << c.name;
        EXPECT_EQ(file.format, c.format) << c.name;
        EXPECT_EQ(file.rate_hz, c.rate_hz) << c.name;
        EXPECT_EQ(file.channels, 1) << c.name;
        EXPECT_NEAR(file.samples.size() / double(c.rate_hz), length_s, 0.001) << c.name;
        EXPECT_NEAR(rms(file.samples) / rms(reference.samples), 1, c.level_within) << c.name;
        const bool lossless =
            c.format == (SF_FORMAT_WAV | SF_FORMAT_PCM_16) || c.format == (SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
        if (lossless) {
            EXPECT_TRUE(file.samples == reference.samples) << c.name;
        }
    }
}

// FLAC is lossless: of the whole book, of a user's text and of one shorter
// than a span of the encoders, the samples decoded by libsndfile and by the
// flac tool are the WAV's of the same reading. The book's file is smaller
// than libFLAC's fastest level makes it (flac -0: 52.7 %), 51.9 % of the WAV.
TEST(SoundOutput, FlacDecodesToTheWavsSamples) {
    const std::vector<std::vector<std::string>> readings = {
        {}, {"--text", "Kello 7.45 lautta l\xC3\xA4hti, ja 12 matkustajaa katsoi merelle."}, {"--text", "Ai."}};
    for (const std::vector<std::string>& reading : readings) {
        Scratch scratch;
        const std::string wav = scratch.path("reading.wav");
        const std::string flac = scratch.path("reading.flac");
        ASSERT_EQ(run_program(with(reading, {"-q", "--wav", wav, "-o", flac}), NO_AUDIO).status, 0);
        const SoundFileContents reference = read_sound_file(wav);
        const SoundFileContents decoded = read_sound_file(flac);
        ASSERT_TRUE(decoded.readable) << reading.size();
        EXPECT_TRUE(decoded.samples == reference.samples) << reading.size();
        const FlacToolReading tool = read_with_flac_tool(flac);
        EXPECT_TRUE(tool.tested) << reading.size();
        EXPECT_TRUE(tool.samples == reference.samples) << reading.size();
        if (reading.empty()) {
            EXPECT_LT(contents(flac).size(), 0.520 * contents(wav).size());
        }
    }
}

// At a rate of the user's, each file holds it, the reading's length to a
// sample and its level; the WAV and the FLAC the same samples.
TEST(SoundOutput, ASampleRateIsEveryFilesOwn) {
    Scratch scratch;
    const std::string chip = scratch.path("chip.wav");
    ASSERT_EQ(run_program(with(LAST_VERSE, {"-q", "--wav", chip}), NO_AUDIO).status, 0);
    const SoundFileContents reference = read_sound_file(chip);
    ASSERT_TRUE(reference.readable);
    for (const int rate_hz : {22050, 24000, 44100}) {
        const std::string wav = scratch.path("out.wav");
        const std::string flac = scratch.path("out.flac");
        const std::string ogg = scratch.path("out.ogg");
        ASSERT_EQ(
            run_program(with(LAST_VERSE, {"-q", "--sample-rate", std::to_string(rate_hz), "--wav", wav, "-o", flac}),
                        NO_AUDIO)
                .status,
            0);
        ASSERT_EQ(
            run_program(with(LAST_VERSE, {"-q", "--sample-rate", std::to_string(rate_hz), "-o", ogg}), NO_AUDIO).status,
            0);
        const SoundFileContents resampled = read_sound_file(wav);
        ASSERT_TRUE(resampled.readable) << rate_hz;
        EXPECT_EQ(resampled.rate_hz, rate_hz);
        EXPECT_NEAR(double(resampled.samples.size()), reference.samples.size() * double(rate_hz) / 49716, 1) << rate_hz;
        EXPECT_NEAR(rms(resampled.samples) / rms(reference.samples), 1, 0.05) << rate_hz;
        const SoundFileContents flac_file = read_sound_file(flac);
        EXPECT_EQ(flac_file.rate_hz, rate_hz);
        EXPECT_TRUE(flac_file.samples == resampled.samples) << rate_hz;
        EXPECT_TRUE(read_with_flac_tool(flac).samples == resampled.samples) << rate_hz;
        const SoundFileContents vorbis = read_sound_file(ogg);
        EXPECT_EQ(vorbis.rate_hz, rate_hz);
        EXPECT_NEAR(double(vorbis.samples.size()), resampled.samples.size(), 1) << rate_hz;
    }
}

// Prose of some forty seconds, read in many stretches side by side.
const char SPRING_PROSE[] =
    "Kevät tuli myöhään sinä vuonna. Järven jää lähti vasta toukokuun puolivälissä, ja rannan koivut odottivat "
    "lehtiään kärsivällisesti. Mummo istui kuistilla joka aamu ja kuunteli, milloin ensimmäinen västäräkki palaisi "
    "pihalle. Kun lintu viimein juoksi nurmikon poikki, hän nousi, keitti kahvit ja sanoi, että nyt voi kylvää "
    "porkkanat. Lapsenlapset nauroivat, mutta tekivät niin kuin hän neuvoi. Syksyllä porkkanoita oli enemmän kuin "
    "koskaan, ja naapurit tulivat kysymään, mikä oli salaisuus. Mummo vain hymyili ja osoitti koivua, jonka oksalla "
    "västäräkki taas keikutti pyrstöään.";

// However many threads render it, a file holds the same samples: the
// book's WAV byte for byte, and the prose in every format.
TEST(SoundOutput, AnyNumberOfThreadsWritesTheSameSamples) {
    Scratch scratch;
    const std::string one = scratch.path("one.wav");
    const std::string many = scratch.path("many.wav");
    ASSERT_EQ(run_program({"-q", "--threads", "1", "--wav", one}, NO_AUDIO).status, 0);
    ASSERT_EQ(run_program({"-q", "--threads", "5", "--wav", many}, NO_AUDIO).status, 0);
    EXPECT_TRUE(contents(one) == contents(many));
    for (const ExpectedFormat& c : EXPECTED_FORMATS) {
        const std::string path_one = scratch.path(std::string("one-") + c.name);
        const std::string path_many = scratch.path(std::string("many-") + c.name);
        ASSERT_EQ(run_program({"-q", "--threads", "1", "--text", SPRING_PROSE, "-o", path_one}, NO_AUDIO).status, 0);
        ASSERT_EQ(run_program({"-q", "--threads", "4", "--text", SPRING_PROSE, "-o", path_many}, NO_AUDIO).status, 0);
        const SoundFileContents file_one = read_sound_file(path_one);
        ASSERT_GT(file_one.samples.size(), static_cast<size_t>(30 * file_one.rate_hz)) << c.name;
        EXPECT_TRUE(read_sound_file(path_many).samples == file_one.samples) << c.name;
    }
}

// What a tool prints, its standard error left out.
std::string output_of(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    ::pclose(pipe);
    return output;
}

// Every format carries the title and the program's name and version, read
// back exactly by the readers of the field: WAV in an id3 chunk, FLAC, Ogg
// and Opus as comments, MP3 as ID3v2 (and ID3v1, of the title's first 30
// characters).
TEST(SoundOutput, FilesCarryTheTitleAndTheProgram) {
    Scratch scratch;
    // Longer than ID3v1's 30 bytes, its UTF-8 with an ä across the 30th.
    const std::string title =
        "H\xC3\xA4m\xC3\xA4r\xC3\xA4 \xC3\xB6ljy \xC3\x84iti ja \xC3\x96rn\xC3\xA4 p\xC3\xB6yd\xC3\xA4n "
        "\xC3\xA4\xC3\xA4ress\xC3\xA4";
    const std::string latin1_title = "H\xE4m\xE4r\xE4 \xF6ljy \xC4iti ja \xD6rn\xE4 p\xF6yd\xE4n \xE4\xE4ress\xE4";
    const std::string program = "fm-lukija 1.0.0";
    for (const char* name : {"tagged.wav", "tagged.flac", "tagged.ogg", "tagged.opus", "tagged.mp3"}) {
        const std::string path = scratch.path(name);
        ASSERT_EQ(run_program({"-q", "--text", title + "\n\nKala ui.", "-o", path}, NO_AUDIO).status, 0);
        EXPECT_EQ(output_of("mediainfo --Inform='General;%Title%' " + path), title + "\n") << name;
        const std::string exiftool = output_of("exiftool -s3 -Title -Software -Encoder -EncoderSettings " + path);
        EXPECT_EQ(exiftool.rfind(title + "\n", 0), 0u) << name << ": " << exiftool;
        EXPECT_NE(exiftool.find("\n" + program), std::string::npos) << name << ": " << exiftool;
        const std::string ffprobe =
            output_of("ffprobe -v error -show_entries format_tags:stream_tags -of default=nw=1 " + path);
        EXPECT_NE(ffprobe.find("=" + title + "\n"), std::string::npos) << name << ": " << ffprobe;
        EXPECT_NE(ffprobe.find("=" + program), std::string::npos) << name << ": " << ffprobe;
    }
    const std::string mp3 = contents(scratch.path("tagged.mp3"));
    ASSERT_GT(mp3.size(), 128u);
    EXPECT_EQ(mp3.substr(mp3.size() - 128, 33), "TAG" + latin1_title.substr(0, 30));
}

// The title in every tag is the text's first line as it reads: decoded from
// UTF-16, and without the escape sequence that `metaflac --list` would have
// sent to its terminal, a clipboard write.
TEST(SoundOutput, TitlesAreDecodedAndCarryNoControls) {
    using namespace std::string_literals;
    Scratch scratch;
    const std::string utf16 = "\xFF\xFEH\0\xE4\0m\0\xE4\0r\0\xE4\0\n\0\n\0K\0a\0l\0a\0 \0u\0i\0.\0"s;
    const std::string escaped = "H\xC3\xA4m\xC3\xA4r\xC3\xA4\x1B]52;c;ZWNobyBoaQ==\x07\n\nKala ui.";
    for (const std::string& text : {utf16, escaped}) {
        write_file(scratch.path("text.txt"), text);
        for (const char* name : {"tagged.wav", "tagged.flac", "tagged.ogg", "tagged.mp3"}) {
            const std::string path = scratch.path(name);
            const std::string vgm = scratch.path("tagged.vgm");
            ASSERT_EQ(run_program({"-q", "-o", path, "--vgm", vgm, scratch.path("text.txt")}, NO_AUDIO).status, 0);
            EXPECT_EQ(output_of("mediainfo --Inform='General;%Title%' " + path), "H\xC3\xA4m\xC3\xA4r\xC3\xA4\n")
                << name;
            EXPECT_EQ(read_vgm_file(vgm).title, "H\xE4m\xE4r\xE4");
        }
    }
}

// With no terminal the echo goes nowhere, and standard output holds the WAV
// alone: on a pipe with a stream's header, in a file with a finished one.
TEST(SoundOutput, StandardOutputTakesAWavWithoutTheEcho) {
    Scratch scratch;
    const std::string wav = scratch.path("verse.wav");
    ASSERT_EQ(run_program(with(LAST_VERSE, {"--wav", wav}), NO_AUDIO).status, 0);
    const std::string reference = contents(wav);
    for (const char* option : {"-o", "--wav"}) {
        const ProgramResult piped = run_program(with(LAST_VERSE, {option, "-"}), NO_AUDIO);
        EXPECT_EQ(piped.err, "") << option;
        EXPECT_EQ(piped.status, 0) << option;
        ASSERT_EQ(piped.out.size(), reference.size()) << option;
        EXPECT_TRUE(is_streams_header(piped.out)) << option;
        EXPECT_EQ(samples_at(piped.out), samples_at(reference)) << option;
        EXPECT_EQ(piped.out.substr(samples_at(piped.out)), reference.substr(samples_at(reference))) << option;
        const std::string captured = scratch.path("piped.wav");
        write_file(captured, piped.out);
        const SoundFileContents read_back = read_sound_file(captured);
        EXPECT_TRUE(read_back.readable) << option;
        EXPECT_TRUE(read_back.samples == read_sound_file(wav).samples) << option;

        const std::string file = scratch.path("redirected.wav");
        ProgramCommand redirected(with(LAST_VERSE, {option, "-"}), NO_AUDIO);
        redirected.output_to(file);
        EXPECT_EQ(run_program(redirected).status, 0) << option;
        EXPECT_EQ(contents(file), reference) << option;
    }
}

// On a terminal the echo goes to the terminal and the sound into the pipe,
// here a FIFO that a thread of the test reads; a terminal itself takes no
// sound.
TEST(SoundOutput, OnATerminalTheEchoGoesToTheTerminal) {
    Scratch scratch;
    const std::string fifo = scratch.path("sound.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string piped;
    std::thread reader([&] { piped = contents(fifo); });
    ProgramCommand command({"-o", "-"}, NO_AUDIO);
    command.output_to(fifo);
    const TerminalRun run = run_in_terminal(command);
    reader.join();
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    std::string echo;
    for (char c : book_echo()) echo += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(run.screen, echo);
    EXPECT_TRUE(is_streams_header(piped));
    const std::string book = book_wav(scratch);
    ASSERT_EQ(piped.size(), book.size());
    EXPECT_EQ(piped.substr(samples_at(piped)), book.substr(samples_at(book)));

    for (const char* option : {"-o", "--wav"}) {
        const TerminalRun refused = run_in_terminal({{option, "-"}, NO_AUDIO});
        EXPECT_EQ(refused.err, std::string("fm-lukija: ") + option +
                                   " -: standard output is a terminal, which does not take sound\n");
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.screen, "");
    }
}

// Quiet: nothing on standard output or the terminal, the sound as ever, and
// a missing chip, the one failure the reading itself reports, said on
// standard error instead.
TEST(SoundOutput, QuietShowsNoEcho) {
    Scratch scratch;
    const std::string wav = scratch.path("quiet.wav");
    const ProgramResult result = run_program({"-q", "--wav", wav}, NO_AUDIO);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(contents(wav), book_wav(scratch));

    const TerminalRun on_terminal = run_in_terminal({{"--quiet", "--vgm", scratch.path("quiet.vgm")}, NO_AUDIO});
    EXPECT_EQ(on_terminal.screen, "");
    EXPECT_EQ(on_terminal.status, 0);
    EXPECT_TRUE(on_terminal.modes_kept);

    const ProgramResult no_chip = run_program({"-q"}, {{"BLASTER", "A240"}});
    EXPECT_EQ(no_chip.out, "");
    EXPECT_EQ(no_chip.err, "fm-lukija: OPL2 not detected at 0x240\n");
    EXPECT_EQ(no_chip.status, 255);
}

}  // namespace
