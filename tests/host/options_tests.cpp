// The command line through the real binary: what it takes, in the forms GNU
// tools take options in, and what it refuses, with one line and nothing
// written.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/run_program.h"
#include "host/scratch.h"

namespace {

namespace fs = std::filesystem;

// Every file under the folder with its size.
std::map<std::string, uintmax_t> listing(const std::string& folder) {
    std::map<std::string, uintmax_t> files;
    // The walk stays at the top level, so a folder counts as one entry and what lies in it goes
    // unlisted. Links, folders and other special files get size 0. is_symlink is asked first
    // because is_regular_file and file_size follow a link: a link to a log would otherwise show
    // the log's size.
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename()] = entry.is_symlink() || !entry.is_regular_file() ? 0 : entry.file_size();
    return files;
}

// D/ stands for the test's folder.
std::string with_folder(std::string text, const std::string& folder) {
    // Only the letter D is replaced and its slash stays. The search goes on behind the folder just
    // put in, so a "D/" within the folder's own path is not replaced again. With the folder
    // /tmp/t, "-qoD/out.wav" becomes "-qo/tmp/t/out.wav": D stood at 3, and the next search starts
    // at 3 + 6 = 9, the slash.
    for (size_t at = text.find("D/"); at != std::string::npos; at = text.find("D/", at + folder.size()))
        text.replace(at, 1, folder);
    return text;
}

// Expands a copy of the arguments, so the caller's list keeps its short D/ form, which the tests
// below print when a run fails.
std::vector<std::string> in_folder(const std::vector<std::string>& arguments, const std::string& folder) {
    std::vector<std::string> out;
    for (const std::string& argument : arguments) out.push_back(with_folder(argument, folder));
    return out;
}

// The leading space belongs to the text, since this is set straight after the refusal's line.
const char TRY[] = " (try fm-lukija --help)";

// Each case is compared to the letter and in full: the line on standard error, nothing on standard
// output, status 2, and a folder that looks as it did before the run.
TEST(Options, RefusalsSayOneLineAndWriteNothing) {
    struct Case {
        std::vector<std::string> arguments;
        // May hold D/ as the arguments do, and is expanded in the same way, since the program
        // repeats file names as they were given.
        std::string line;   // after "fm-lukija: "
        // False in the cases where the command line is well formed but names a chapter, verse or
        // file that is not there, or one file for two outputs.
        bool usage = true;  // and " (try fm-lukija --help)" after it
    };
    // These openings are shared by several cases, which add the refused value in quotes. The line
    // names the long option even when the short one was given: -r 49 is answered with --rate and
    // '49'.
    const std::string rate = "option --rate takes a whole number from 50 to 400, not ";
    const std::string gain = "option --gain takes decibels from -40 to +20, not ";
    const std::string threads = "option --threads takes a whole number from 1 to 64, not ";
    const std::string from = "option --from takes CHAPTER or CHAPTER:VERSE, numbers from 1 to 32767, not ";
    // Follows the option and the name as given. The last ending decides, so out.wav.txt is refused
    // although .wav stands in it.
    const std::string formats = ": the name must end in .wav, .flac, .ogg, .opus or .mp3";
    // One line answers several mixtures, whichever option comes first: --ports before --vgm and
    // --core before --ports are refused alike.
    const std::string ports = "--ports plays on the card itself, without -o, --wav, --vgm, --core or --gain";
    const std::string words = "--words prints the words and sounds nothing, without -o, --wav, --vgm or --ports";
    // Numbers are tried just outside their limits: 49 and 401 for a rate of 50 to 400, 0 and 65
    // for 1 to 64 threads, -40.01 for a gain from -40, 32768 for a chapter up to 32767. The form
    // counts as well as the value: the rate 0000100 is refused though 100 lies within the range.
    // In a group such as -qx, the line names the letter that is unknown, not the whole group.
    const Case cases[] = {
        {{"--loud"}, "unknown option '--loud'"},
        {{"--loud=3"}, "unknown option '--loud'"},
        {{"-x"}, "unknown option '-x'"},
        {{"-qx"}, "unknown option '-x'"},
        {{"--v"}, "option '--v' is ambiguous: --vgm, --voices, --version"},
        {{"--quiet=yes"}, "option --quiet takes no value"},
        {{"--help=me"}, "option --help takes no value"},
        {{"D/book.vgm", "D/link.wav"}, "unexpected argument 'D/link.wav'"},
        {{"--text", "Talo.", "D/book.vgm"}, "one text at a time: FILE, - or --text"},
        {{"-", "--text=Talo."}, "one text at a time: FILE, - or --text"},

        {{"--wav"}, "option --wav needs a file name"},
        {{"--wav="}, "option --wav needs a file name"},
        {{"-o"}, "option --output needs a file name"},
        {{"-o", ""}, "option --output needs a file name"},
        {{"--core"}, "option --core needs a core name"},
        {{"--threads"}, "option --threads needs a number of threads"},
        {{"-r"}, "option --rate needs a speaking rate"},
        {{"--gain"}, "option --gain needs a gain in decibels"},
        {{"--from"}, "option --from needs a chapter"},
        {{"--text"}, "option --text needs a text"},
        {{"--text="}, "option --text needs a text"},

        {{"--core", "opl3"}, "unknown core 'opl3'"},
        {{"-v", "en"}, "fm-lukija has one voice, Finnish (-v fi), not 'en'"},
        {{"-v", "en+fi"}, "fm-lukija has one voice, Finnish (-v fi), not 'en+fi'"},
        {{"-s", "87"}, "option -s takes words per minute from 88 to 700, not '87'"},
        {{"-s", "701"}, "option -s takes words per minute from 88 to 700, not '701'"},
        {{"-s"}, "option -s needs words per minute"},
        {{"-a", "201"}, "option -a takes an amplitude from 0 to 200, not '201'"},
        {{"-a", "-1"}, "option -a takes an amplitude from 0 to 200, not '-1'"},
        {{"-f", "D/book.vgm", "D/book.vgm"}, "one text at a time: FILE, - or --text"},
        {{"--stdin", "-f", "D/book.vgm"}, "one text at a time: FILE, - or --text"},
        {{"-w", "D/out.wav", "--wav", "D/out.wav"}, "option --wav given twice"},
        {{"--threads", "0"}, threads + "'0'"},
        {{"--threads", "65"}, threads + "'65'"},
        {{"--threads", "-2"}, threads + "'-2'"},
        {{"--sample-rate", "22kHz", "-o", "D/out.wav"}, "option --sample-rate takes a whole number of Hz, not '22kHz'"},
        {{"--sample-rate", "22050"}, "--sample-rate sets a sound file's rate, and without -o or --wav there is none"},
        {{"--sample-rate", "7999", "-o", "D/out.wav"}, "--sample-rate 7999: a .wav file holds 8000 to 49716 Hz"},
        {{"--sample-rate", "96000", "--wav", "D/out.flac"}, "--sample-rate 96000: a .flac file holds 8000 to 49716 Hz"},
        {{"--sample-rate", "44100", "-o", "D/out.opus"},
         "--sample-rate 44100: a .opus file holds 8000, 12000, 16000, 24000 or 48000 Hz"},
        {{"--sample-rate", "20000", "-o", "D/out.mp3"},
         "--sample-rate 20000: a .mp3 file holds 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100 or 48000 Hz"},
        {{"-o", "D/out.aiff"}, "-o D/out.aiff" + formats},
        {{"-o", "D/out"}, "-o D/out" + formats},
        {{"-o", "D/out.wav.txt"}, "-o D/out.wav.txt" + formats},
        {{"-r", "49"}, rate + "'49'"},
        {{"-r", "401"}, rate + "'401'"},
        {{"--rate=1e2"}, rate + "'1e2'"},
        {{"-r", "150%"}, rate + "'150%'"},
        {{"-r", "-100"}, rate + "'-100'"},
        {{"-r", "0000100"}, rate + "'0000100'"},
        {{"--gain", "20.5"}, gain + "'20.5'"},
        {{"--gain", "-40.01"}, gain + "'-40.01'"},
        {{"--gain", "6dB"}, gain + "'6dB'"},
        {{"--gain", "1.2.3"}, gain + "'1.2.3'"},
        {{"--gain", "+"}, gain + "'+'"},
        {{"--gain", "."}, gain + "'.'"},
        {{"--gain", "nan"}, gain + "'nan'"},
        {{"--gain", "0x10"}, gain + "'0x10'"},
        {{"--from", "0"}, from + "'0'"},
        {{"--from", "1:"}, from + "'1:'"},
        {{"--from", ":1"}, from + "':1'"},
        {{"--from", "1:0"}, from + "'1:0'"},
        {{"--from", "32768"}, from + "'32768'"},
        {{"--from", "1:2:3"}, from + "'1:2:3'"},
        {{"--from", "-1"}, from + "'-1'"},
        {{"--from", "5"}, "--from 5: the book has no chapter 5", false},
        {{"--from", "1:17"}, "--from 1:17: the book has no verse 1:17", false},

        {{"--wav", "D/x.mp3"}, "--wav D/x.mp3: --wav writes WAV or FLAC; -o writes the format the name asks for"},
        {{"--wav", "D/x.OGG"}, "--wav D/x.OGG: --wav writes WAV or FLAC; -o writes the format the name asks for"},

        {{"--wav", "D/a.wav", "--wav", "D/b.wav"}, "option --wav given twice"},
        {{"-o", "D/a.wav", "--output", "D/b.wav"}, "option --output given twice"},
        {{"--vgm", "D/a.vgm", "--vgm", "D/b.vgm"}, "option --vgm given twice"},
        {{"--vgm", "D/x.wav"}, "--vgm D/x.wav: --vgm writes a VGM log; -o writes the format the name asks for"},
        {{"--vgm", "D/x.Flac"}, "--vgm D/x.Flac: --vgm writes a VGM log; -o writes the format the name asks for"},
        {{""}, "the FILE name is empty"},
        {{"D/Hyv\xC3\xA4\xC3\xA4 y\xC3\xB6t\xC3\xA4"},
         "'D/Hyv\xC3\xA4\xC3\xA4 y\xC3\xB6t\xC3\xA4': No such file or directory (to read words, give --text)",
         false},
        {{"D/eiole.txt"}, "D/eiole.txt: No such file or directory", false},
        {{"-q", "--", ""}, "the FILE name is empty"},
        {{"--words", "-o", "D/x.wav"}, words},
        {{"--vgm", "D/x.vgm", "--words"}, words},
        {{"--words", "--ports"}, words},

        {{"--vgm", "D/x.log", "--wav", "D/x.log"}, "--wav D/x.log and --vgm D/x.log name the same file", false},
        {{"-o", "D/x.wav", "--wav", "D/./x.wav"}, "-o D/x.wav and --wav D/./x.wav name the same file", false},
        {{"--wav", "D/sub/../x.log", "--vgm", "D/x.log"},
         "--wav D/sub/../x.log and --vgm D/x.log name the same file",
         false},
        {{"-o", "-", "--wav", "-"}, "-o - and --wav - name the same file", false},
        {{"--wav", "D/hard-link.wav", "--vgm", "D/book.vgm"},
         "--wav D/hard-link.wav and --vgm D/book.vgm name the same file",
         false},
        {{"--wav", "D/link.wav", "--vgm", "D/book.vgm"},
         "--wav D/link.wav and --vgm D/book.vgm name the same file",
         false},
        {{"--wav", "D/dangling.wav", "--vgm", "D/later.vgm"},
         "--wav D/dangling.wav and --vgm D/later.vgm name the same file",
         false},

        {{"--ports", "-o", "D/x.wav"}, ports},
        {{"--core", "nuked", "--ports"}, ports},
        {{"--ports", "--vgm", "D/out.vgm"}, ports},
        {{"--gain", "6", "--ports"}, ports},
        {{"--gain", "6", "--vgm", "D/out.vgm"},
         "--gain changes the sound, and --vgm alone writes none, only the chip's register writes"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that a file one case wrote by mistake cannot upset the
        // listing of the next.
        Scratch scratch;
        // No file x is made; its path serves only to find the folder that holds it.
        const std::string folder = fs::path(scratch.path("x")).parent_path();
        { std::ofstream(scratch.path("book.vgm")) << "a log"; }
        // A hard link needs its target to exist, so book.vgm is written first, and its stream is
        // closed by the braces around it. The two names then stand for one file, which comparing
        // the paths' spelling would not show.
        fs::create_hard_link(scratch.path("book.vgm"), scratch.path("hard-link.wav"));
        // The target is relative to the link's own folder, not to the folder the test is run from.
        fs::create_symlink("book.vgm", scratch.path("link.wav"));
        // Nothing creates later.vgm, so this link leads nowhere yet. Writing through it would
        // create that very file, which is why dangling.wav and later.vgm count as one output.
        fs::create_symlink("later.vgm", scratch.path("dangling.wav"));
        fs::create_directory(scratch.path("folder"));
        // Taken once the folder is set up and before the program runs. It holds five entries:
        // book.vgm and hard-link.wav with the 5 bytes of "a log", and link.wav, dangling.wav and
        // folder with 0.
        const auto before = listing(folder);

        const ProgramResult result = run_program(in_folder(c.arguments, folder), NO_AUDIO);
        const std::string line = with_folder(c.line, folder);
        // For -x the whole of standard error is "fm-lukija: unknown option '-x' (try fm-lukija
        // --help)" and a line end. A warning before it or a second line after it would fail the
        // case.
        EXPECT_EQ(result.err, "fm-lukija: " + line + (c.usage ? TRY : "") + "\n");
        EXPECT_EQ(result.out, "") << line;
        EXPECT_EQ(result.status, 2) << line;
        // A file added, removed or changed in size makes the two maps differ.
        EXPECT_EQ(listing(folder), before) << line;
    }
}

// Values attached or apart, long options abbreviated, short ones grouped,
// "--" ending the options: each run writes its log and says nothing.
TEST(Options, TakeTheirValuesInEveryForm) {
    // The shortening --vg is enough for --vgm, while --v is refused above because three options
    // begin with it. In -qr200 and -qoD/out.wav the last letter of the group takes the rest as its
    // value. Each form names one output, which the count of files below relies on.
    const std::vector<std::vector<std::string>> forms = {
        {"--vgm", "D/out.vgm"},
        {"--vgm=D/out.vgm"},
        {"--vg", "D/out.vgm"},
        {"-qr200", "--vgm", "D/out.vgm"},
        {"-q", "-r", "200", "--vgm", "D/out.vgm"},
        {"--qu", "--ra=400", "--vgm", "D/out.vgm", "--"},
        {"--from", "4:11", "--vgm", "D/out.vgm"},
        {"-qoD/out.wav", "--from=4"},
        {"-q", "-o", "D/out.wav", "--gain", "-6.5", "--from", "4:11"},
        {"-q", "--output=D/out.wav", "--gain=+20"},
        {"-q", "--wav", "D/out.wav", "--gain", ".5", "--from", "4:11"},
        {"-q", "--threads=2", "-o", "D/out.wav", "--from", "4:11"},
    };
    for (const auto& form : forms) {
        Scratch scratch;
        const std::string folder = fs::path(scratch.path("x")).parent_path();
        const std::vector<std::string> arguments = in_folder(form, folder);
        const ProgramResult result = run_program(arguments, NO_AUDIO);
        std::string shown;
        for (const std::string& argument : form) shown += argument + " ";
        EXPECT_EQ(result.err, "") << shown;
        EXPECT_EQ(result.status, 0) << shown;
        const auto files = listing(folder);
        // An assertion that ends the test, because the next line reads the first entry and an
        // empty map has none.
        ASSERT_EQ(files.size(), 1u) << shown;
        // More than a header alone: a WAV without samples would be some 44 bytes long.
        EXPECT_GT(files.begin()->second, 1000u) << shown;
    }
}

// An option given again overrides the first, as an alias's own options are
// overridden on its command line: the rate that counts is the last one.
TEST(Options, TheLastOfAnOptionGivenAgainCounts) {
    Scratch scratch;
    // Runs the program and returns the log's bytes. Every run writes to the same path, so each log
    // is read back before the next run replaces it.
    const auto log_of = [&](std::vector<std::string> arguments) {
        const std::string path = scratch.path("out.vgm");
        // Added here once for each run, as a second --vgm would be refused, while -q may be
        // repeated.
        arguments.insert(arguments.end(), {"-q", "--vgm", path});
        const ProgramResult result = run_program(arguments, NO_AUDIO);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.status, 0);
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string fast = log_of({"-r", "200"});
    // Shows first that the rate changes the log at all; if it did not, the equalities below would
    // prove nothing.
    EXPECT_NE(log_of({"-r", "120"}), fast);
    EXPECT_EQ(log_of({"-r", "120", "--rate=200"}), fast);
    EXPECT_EQ(log_of({"--rate", "150", "-q", "-r200", "--quiet"}), fast);
    // The same for --text: were the two texts joined, or the first one kept, the log would differ
    // from that of the second alone.
    EXPECT_EQ(log_of({"--text", "Talo.", "--text", "Kala ui.", "-r", "200"}),
              log_of({"--text", "Kala ui.", "-r", "200"}));
}

// espeak-ng's options do what this program's own do, or what espeak-ng
// does: each pair of command lines writes the same sound.
TEST(Options, EspeakNgOnesAreTakenAsEspeakNgTakesThem) {
    struct Case {
        std::vector<std::string> espeak_ng;
        std::vector<std::string> own;
    };
    // The speeds in words per minute agree with a rate 1.75 times smaller: 350 goes with -r 200,
    // 88 / 1.75 = 50.3 with -r 50, and 175 with no rate given. Amplitude 100 likewise changes
    // nothing, and 0 matches the lowest gain, -40. A voice variant such as fi+f3 leaves the sound
    // as it is, and of SSML the words and the decoded characters remain.
    const Case cases[] = {
        {{"-w", "D/out.wav", "--text", "Talo."}, {"--wav", "D/out.wav", "--text", "Talo."}},
        {{"-wD/out.wav", "--text", "Talo."}, {"--wav=D/out.wav", "--text", "Talo."}},
        {{"--stdout", "--text", "Talo."}, {"-o", "-", "--text", "Talo."}},
        {{"-f", "D/text.txt", "--stdout"}, {"D/text.txt", "-o", "-"}},
        {{"--stdin", "--stdout"}, {"-", "-o", "-"}},
        {{"-s", "350", "--stdout"}, {"-r", "200", "-o", "-"}},
        {{"-s", "175", "--stdout"}, {"-o", "-"}},
        {{"-s88", "--stdout"}, {"-r", "50", "-o", "-"}},
        {{"-a", "100", "--stdout"}, {"-o", "-"}},
        {{"-a", "0", "--stdout"}, {"--gain", "-40", "-o", "-"}},
        {{"-v", "fi", "--stdout"}, {"-o", "-"}},
        {{"-v", "Finnish", "--stdout"}, {"-o", "-"}},
        {{"-v", "fi+f3", "--stdout"}, {"-o", "-"}},
        {{"-m", "--stdout", "--text", "<speak>Talo on <emphasis>iso</emphasis>.</speak>"},
         {"-o", "-", "--text", "Talo on iso."}},
        {{"--ssml", "--stdout", "--text", "<speak>Talo &amp; piha.</speak>"}, {"-o", "-", "--text", "Talo & piha."}},
    };
    // One folder serves all the pairs, so whatever a run writes has to be gone before the next one
    // starts.
    Scratch scratch;
    const std::string folder = fs::path(scratch.path("x")).parent_path();
    { std::ofstream(folder + "/text.txt") << "Kala ui."; }
    // The text file is standard input too.
    const auto sound_of = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "-q");
        ProgramCommand command(in_folder(arguments, folder), NO_AUDIO);
        command.input_from(folder + "/text.txt");
        const ProgramResult result = run_program(command);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.status, 0);
        // With --stdout or -o - there is no out.wav: the stream does not open and reads as empty,
        // so the sound comes from standard output alone. With -w or --wav it comes from the file,
        // and both ways compare alike.
        std::ifstream file(folder + "/out.wav", std::ios::binary);
        const std::string written(std::istreambuf_iterator<char>(file), {});
        // Keeps a later run from being credited with this one's file. Removing a file that is not
        // there is no error.
        fs::remove(folder + "/out.wav");
        return result.out + written;
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& argument : c.espeak_ng) shown += argument + " ";
        const std::string sound = sound_of(c.espeak_ng);
        // Two empty results would be equal too, so a pair must first have sound to compare.
        EXPECT_GT(sound.size(), 1000u) << shown;
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both sounds, as raw bytes,
        // when they differ.
        EXPECT_TRUE(sound == sound_of(c.own)) << shown;
    }
}

// --voices prints espeak-ng's table with this program's one voice, for
// Finnish or any language, and the heading alone for another.
TEST(Options, VoicesListTheOneVoiceAsEspeakNgDoes) {
    const std::string heading =
        "Pty Language       Age/Gender VoiceName          File                 Other Languages\n";
    const std::string row = " 5  fi              --/-      fm-lukija          fm-lukija\n";
    // For en the table is the heading with no row, and the status is still 0: a language without a
    // voice is an answer, not an error.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--voices"}, heading + row},
        {{"--voices=fi"}, heading + row},
        {{"--voices=en"}, heading},
    };
    for (const auto& [arguments, table] : cases) {
        const ProgramResult result = run_program(arguments, NO_AUDIO);
        EXPECT_EQ(result.out, table) << arguments[0];
        EXPECT_EQ(result.status, 0) << arguments[0];
    }
}

}  // namespace
