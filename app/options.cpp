/*
 * Turns the command line into one HostOptions, or ends the program with a usage error, the help,
 * the version or the table of voices. parse_options loops over getopt_long, hands the values to
 * small parsers that check form and range, and notes in a set which options were given.
 * espeak-ng's spellings enter that set as this program's own option, so repeats and contradictions
 * are judged alike for both. Contradictions wait until the whole line is read and the source of
 * the text is settled. A parser that refuses a value ends the program instead of returning, so no
 * error is passed back.
 */
#include "options.h"

#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "emulator/speaking_rate.h"
#include "platform/host/program_exit.h"
#include "platform/host/quoting.h"

namespace {

// The limits and defaults named here are plain text, as they are in the messages of the parsers
// below. Whoever changes a constant such as HIGHEST_RATE has to change both by hand.
const char USAGE[] =
    "usage: fm-lukija [OPTION]... [FILE]\n"
    "Reads Finnish aloud on an emulated YM3812 (OPL2) FM chip, echoing each\n"
    "syllable as it sounds: FILE, standard input for - (or when it is a pipe or\n"
    "a file and no FILE is given), or else the stored book. Any key on the\n"
    "terminal stops the reading.\n"
    "\n"
    "      --text TEXT       read TEXT, not a file\n"
    "  -f FILE, --stdin      read FILE, or standard input, as espeak-ng takes them\n"
    "  -m, --ssml            the text is SSML: tags not read, <break>, <prosody>,\n"
    "                        <say-as>, <sub> and the like followed\n"
    "      --words           print the words that would be spoken, a sentence a\n"
    "                        line, and exit without a sound\n"
    "  -o, --output FILE     write the sound into FILE instead of playing it, as\n"
    "                        fast as the computer can, in the format its name ends\n"
    "                        in: .wav, .flac, .ogg (Vorbis), .opus or .mp3 (the\n"
    "                        last three resampled); - writes a WAV to standard\n"
    "                        output and the echo to the terminal\n"
    "  -w, --wav FILE        write the sound into FILE as WAV (FLAC when FILE ends\n"
    "                        in .flac); - as for -o\n"
    "      --stdout          write a WAV to standard output, as -o -\n"
    "      --vgm FILE        log every write to the chip into FILE as VGM, for any\n"
    "                        VGM player; with or without a sound file; - writes\n"
    "                        it to standard output\n"
    "  -q, --quiet           show no echo\n"
    "  -r, --rate PERCENT    speaking rate, 50 to 400 (default 100): 200 reads\n"
    "                        twice as fast, pauses and all\n"
    "  -s WORDS_PER_MINUTE   the rate as espeak-ng gives it, 88 to 700: its 175\n"
    "                        is --rate 100\n"
    "      --gain DB         change the sound's level by DB decibels, -40 to +20\n"
    "                        (default 0); samples are held at the 16-bit limits\n"
    "  -a AMPLITUDE          the level as espeak-ng gives it, 0 to 200: 100 is\n"
    "                        --gain 0, 200 +6 dB, 0 -40 dB\n"
    "  -v fi                 the voice, as espeak-ng names it: the one voice,\n"
    "                        Finnish\n"
    "      --voices[=LANG]   list the voice in espeak-ng's table and exit\n"
    "      --from CHAPTER[:VERSE]\n"
    "                        start at the chapter's heading, or at the verse,\n"
    "                        without the title, in the stored book or in a text\n"
    "                        laid out as it is; in prose at the paragraph, or at\n"
    "                        its sentence\n"
    "      --core NAME       synthesis core: ym3812 (default), this program's own,\n"
    "                        sample for sample the same as nuked, computing only\n"
    "                        the channels in use; nuked, libadplug's cycle-accurate\n"
    "                        Nuked OPL3; or mame, libadplug's MAME YM3812\n"
    "      --sample-rate HZ  a sound file's rate: 8000 to 49716 (WAV, FLAC, Vorbis),\n"
    "                        an MPEG rate (MP3) or Opus's own; resampled by\n"
    "                        libsoxr; default: the chip's exact 49716 for WAV and\n"
    "                        FLAC, 16000 for Vorbis and MP3, 48000 for Opus\n"
    "      --threads N       render a sound file's synthesis on N threads, 1 to\n"
    "                        64 (default: the processors this program may use,\n"
    "                        at most 6); the samples are the same for any N\n"
    "      --ports           play on the AdLib or Sound Blaster card in this PC\n"
    "                        itself, through its I/O ports (x86, as root); read\n"
    "                        the manual first\n"
    "  -h, --help            show this help and exit\n"
    "      --version         show the version and exit\n"
    "\n"
    "The card's port is taken from the A token of BLASTER (BLASTER=A220), 0x388\n"
    "when there is none; SDL_AUDIODRIVER chooses the audio device's driver.\n"
    "Exit status: 0 after the reading, 2 for a usage error or a file that cannot\n"
    "be read or written, 255 when no chip answers.\n";

// The options' identities: short ones by their letter, long-only ones above
// any character.
enum Option : int {
    OUTPUT = 'o',
    QUIET = 'q',
    RATE = 'r',
    HELP = 'h',
    // espeak-ng's, beside this program's own.
    SSML = 'm',
    // The letters f, s, a, v and w have no row of their own in LONG_OPTIONS, so name_of shows them
    // as -f, -s and so on. A letter added here also needs its place in SHORT_OPTIONS.
    TEXT_FILE = 'f',
    WORDS_PER_MINUTE = 's',
    AMPLITUDE = 'a',
    VOICE = 'v',
    WAV_SHORT = 'w',
    // Counting from 256 keeps these clear of the letters above and of the '?' and ':' that
    // getopt_long returns for errors. Each needs a row in LONG_OPTIONS, for name_of would
    // otherwise cut the number down to a character.
    WAV = 256,
    VGM,
    GAIN,
    FROM,
    CORE,
    THREADS,
    SAMPLE_RATE,
    PORTS,
    TEXT,
    WORDS,
    VERSION,
    STANDARD_OUTPUT,
    STANDARD_INPUT,
    VOICES,
};

// clang-format off
const option LONG_OPTIONS[] = {
    {"output",  required_argument, nullptr, OUTPUT},
    {"wav",     required_argument, nullptr, WAV},
    {"vgm",     required_argument, nullptr, VGM},
    {"quiet",   no_argument,       nullptr, QUIET},
    {"rate",    required_argument, nullptr, RATE},
    {"gain",    required_argument, nullptr, GAIN},
    {"from",    required_argument, nullptr, FROM},
    {"text",    required_argument, nullptr, TEXT},
    {"words",   no_argument,       nullptr, WORDS},
    {"core",    required_argument, nullptr, CORE},
    {"threads", required_argument, nullptr, THREADS},
    {"sample-rate", required_argument, nullptr, SAMPLE_RATE},
    {"ports",   no_argument,       nullptr, PORTS},
    {"ssml",    no_argument,       nullptr, SSML},
    {"stdout",  no_argument,       nullptr, STANDARD_OUTPUT},
    {"stdin",   no_argument,       nullptr, STANDARD_INPUT},
    {"voices",  optional_argument, nullptr, VOICES},
    {"help",    no_argument,       nullptr, HELP},
    {"version", no_argument,       nullptr, VERSION},
    {nullptr,   0,                 nullptr, 0},
};
// clang-format on

// A leading ':' reports a missing value apart from an unknown option;
// getopt itself prints nothing.
const char SHORT_OPTIONS[] = ":o:qr:hmf:s:a:v:w:";

const uint16_t LOWEST_RATE = 50;
const uint16_t HIGHEST_RATE = 400;
// Also the level that -a 0 stands for, and the floor under the other amplitudes.
const double LOWEST_GAIN_DB = -40;
const double HIGHEST_GAIN_DB = 20;
const unsigned long HIGHEST_CHAPTER_OR_VERSE = 32767;  // what the reading loop counts
const long MOST_THREADS = 64;

[[noreturn]] void usage_error(const std::string& message) { end_program({message + " (try fm-lukija --help)"}); }

// Standard output is buffered here: a failure may show only at the flush.
[[noreturn]] void show(const char* text) {
    if (std::fputs(text, stdout) < 0 || std::fflush(stdout) != 0)
        end_program({std::string("standard output: ") + std::strerror(errno)});
    end_program({});
}

// Gives the table's row for an identity, or null for one that is known by its letter alone.
// refuse_option relies on that null to tell a known option from an unknown letter.
const option* long_option(int id) {
    for (const option* o = LONG_OPTIONS; o->name != nullptr; ++o)
        if (o->val == id) return o;
    return nullptr;
}

// An option as the messages name it: its long name, or espeak-ng's letter
// where it has none.
std::string name_of(int id) {
    const option* o = long_option(id);
    return o != nullptr ? std::string("--") + o->name : std::string("-") + static_cast<char>(id);
}

// What a value must be, for the message that refuses it.
const char* value_wanted(int id) {
    // Asked with the identity getopt_long gave, before own_option maps it, which is why -s and -a
    // have cases beside RATE and GAIN. The outputs and -f share the default; a new option whose
    // value is no file name needs a case.
    switch (id) {
    case RATE:
        return "a speaking rate";
    case GAIN:
        return "a gain in decibels";
    case FROM:
        return "a chapter";
    case CORE:
        return "a core name";
    case THREADS:
        return "a number of threads";
    case SAMPLE_RATE:
        return "a rate in Hz";
    case TEXT:
        return "a text";
    case WORDS_PER_MINUTE:
        return "words per minute";
    case AMPLITUDE:
        return "an amplitude";
    case VOICE:
        return "a voice";
    default:
        return "a file name";
    }
}

// getopt_long reports an unknown, an ambiguous and a misused option alike;
// the element it stopped at tells them apart.
[[noreturn]] void refuse_option(const char* element, int id) {
    std::string given = element;
    // Only the part before '=' is the option's name: --s=3 is looked up as --s. Without '=' find
    // gives npos, and substr then keeps the whole element.
    const size_t equals = given.find('=');
    const std::string name = given.substr(0, equals);
    // getopt_long leaves the option's own identity in optopt when a value was attached to one that
    // takes none, as in --quiet=1. For an unknown or ambiguous long name it leaves 0.
    if (id != 0 && long_option(id) != nullptr && given.rfind("--", 0) == 0)
        usage_error("option " + name_of(id) + " takes no value");
    // An unknown letter is named from optopt and not from the element, because in a cluster such
    // as -qxz getopt has not yet moved past the element when it stops at x.
    if (id != 0) usage_error("unknown option " + quoted_value("-" + std::string(1, static_cast<char>(id))));
    // Gathers the long names that begin with what was typed: --s gives --sample-rate, --ssml,
    // --stdout, --stdin. The size test keeps a bare "--" before '=' from matching every name,
    // since comparing no characters finds them equal.
    std::string matches;
    for (const option* o = LONG_OPTIONS; o->name != nullptr; ++o)
        if (name.size() > 2 && std::strncmp(o->name, name.c_str() + 2, name.size() - 2) == 0)
            matches += std::string(matches.empty() ? "" : ", ") + "--" + o->name;
    // A comma stands between two matches and in no option's name, so finding one means at least
    // two names fit. With none the name is unknown.
    if (matches.find(',') != std::string::npos)
        usage_error("option " + quoted_value(name) + " is ambiguous: " + matches);
    usage_error("unknown option " + quoted_value(name));
}

bool all_digits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A whole number of at most five digits, or -1.
long small_number(const std::string& text) {
    // Five digits at most keep the number far from overflow, and leading zeros count among them:
    // 00200 is 200, 000200 is refused. Signs and spaces fail too. As -1 lies below the lowest
    // value each caller takes, one range check refuses malformed and out-of-range text together.
    return all_digits(text) && text.size() <= 5 ? std::strtol(text.c_str(), nullptr, 10) : -1;
}

uint16_t rate_named(const std::string& text) {
    const long rate = small_number(text);
    if (rate < LOWEST_RATE || rate > HIGHEST_RATE)
        usage_error("option --rate takes a whole number from 50 to 400, not " + quoted_value(text));
    // The range check has to come before this cast, which would otherwise wrap a -1 from
    // small_number to 65535.
    return static_cast<uint16_t>(rate);
}

// Decimals with a point, an optional sign: -6, +3.5, .5.
double gain_named(const std::string& text) {
    // The form is checked by hand because strtod alone would also take 1e1, 0x10, inf and nan. For
    // -3.5 the sign is set aside, leaving whole "3" and fraction "5"; .5 and 5. pass with one side
    // empty, a lone point or sign does not. A second point lands in the fraction and fails as a
    // non-digit.
    const size_t digits_at = text[0] == '+' || text[0] == '-' ? 1 : 0;
    const std::string digits = text.substr(digits_at);
    const size_t point = digits.find('.');
    const std::string whole = digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    const bool well_formed = (whole.empty() || all_digits(whole)) && (fraction.empty() || all_digits(fraction)) &&
                             !(whole.empty() && fraction.empty());
    // The 0 only fills the place of a malformed value, which the next test refuses by well_formed.
    // A very long row of digits becomes huge or infinite and falls to the range check.
    const double db = well_formed ? std::strtod(text.c_str(), nullptr) : 0;
    if (!well_formed || db < LOWEST_GAIN_DB || db > HIGHEST_GAIN_DB)
        usage_error("option --gain takes decibels from -40 to +20, not " + quoted_value(text));
    return db;
}

void parse_start_point(HostOptions& options, const std::string& text) {
    const size_t colon = text.find(':');
    const long chapter = small_number(text.substr(0, colon));
    // Verse 0 means that no colon was given, and starts at the chapter's first line. "3:16" gives
    // 3 and 16, "3" gives 3 and 0; "3:" has an empty verse, which small_number turns into -1, and
    // "3:0" is refused like it, so a typed verse cannot pass for a missing one.
    const long verse = colon == std::string::npos ? 0 : small_number(text.substr(colon + 1));
    const auto in_range = [](long n) { return n >= 1 && static_cast<unsigned long>(n) <= HIGHEST_CHAPTER_OR_VERSE; };
    if (!in_range(chapter) || (colon != std::string::npos && !in_range(verse)))
        usage_error("option --from takes CHAPTER or CHAPTER:VERSE, numbers from 1 to 32767, not " + quoted_value(text));
    options.from_chapter = static_cast<uint16_t>(chapter);
    options.from_verse = static_cast<uint16_t>(verse);
    options.from_text = text;
}

// Which rates a file holds is for its format to say, once all are known.
uint32_t sample_rate_named(const std::string& text) {
    const long rate = small_number(text);
    // Zero is refused because a sample_rate_hz of 0 already means each format's own rate.
    if (rate < 1) usage_error("option --sample-rate takes a whole number of Hz, not " + quoted_value(text));
    return static_cast<uint32_t>(rate);
}

uint16_t threads_named(const std::string& text) {
    const long threads = small_number(text);
    // Zero is refused because it stands in HostOptions for the machine's own choice; main takes
    // one off any number above it.
    if (threads < 1 || threads > MOST_THREADS)
        usage_error("option --threads takes a whole number from 1 to 64, not " + quoted_value(text));
    return static_cast<uint16_t>(threads);
}

// espeak-ng's rate in words per minute, its default 175 as this program's
// 100 percent.
const long ESPEAK_NG_WORDS_PER_MINUTE = 175;

// 88 is the first whole number not below half of 175, which is 87.5, and 700 is four times 175, so
// the converted rate stays within what --rate takes.
const long FEWEST_WORDS_PER_MINUTE = 88;  // --rate 50
const long MOST_WORDS_PER_MINUTE = 700;   // --rate 400

uint16_t rate_in_words_per_minute(const std::string& text) {
    const long words = small_number(text);
    if (words < FEWEST_WORDS_PER_MINUTE || words > MOST_WORDS_PER_MINUTE)
        usage_error("option -s takes words per minute from 88 to 700, not " + quoted_value(text));
    // Adding half the divisor, 87, before the whole-number division rounds to the nearest percent:
    // 260 words give 26087 / 175 = 149, where plain division of 26000 would give 148. 700 still
    // gives 400.
    return static_cast<uint16_t>((words * NORMAL_RATE_PERCENT + ESPEAK_NG_WORDS_PER_MINUTE / 2) /
                                 ESPEAK_NG_WORDS_PER_MINUTE);
}

// espeak-ng's amplitude, 100 its normal level; 0 is as low as --gain goes.
const long ESPEAK_NG_AMPLITUDE = 100;
const long HIGHEST_AMPLITUDE = 200;

double gain_of_amplitude(const std::string& text) {
    const long amplitude = small_number(text);
    if (amplitude < 0 || amplitude > HIGHEST_AMPLITUDE)
        usage_error("option -a takes an amplitude from 0 to 200, not " + quoted_value(text));
    // Zero has no logarithm, so it is answered before the formula.
    if (amplitude == 0) return LOWEST_GAIN_DB;
    // An amplitude is a ratio of levels, hence 20 times the logarithm: 200 gives about +6.02 dB,
    // 50 about -6.02 and 1 gives -40. The maximum holds that last one at the lowest gain should
    // rounding carry it just below.
    return std::max(LOWEST_GAIN_DB, 20 * std::log10(static_cast<double>(amplitude) / ESPEAK_NG_AMPLITUDE));
}

// The one voice, by the names espeak-ng gives Finnish; a variant after '+'
// (fi+f3), which changes espeak-ng's voice, leaves this one as it is.
bool is_finnish(std::string name) {
    // Cutting at '+' comes first, so only the language is compared: FI+f3 becomes FI, then fi. The
    // cast to unsigned char below is needed because tolower is undefined for negative characters,
    // as bytes outside ASCII can be.
    name = name.substr(0, name.find('+'));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name == "fi" || name == "fi-fi" || name == "fin" || name == "finnish" || name == "urj/fi";
}

// espeak-ng's table of voices, with fm-lukija's one row for a language it
// speaks.
const char VOICES_HEADING[] = "Pty Language       Age/Gender VoiceName          File                 Other Languages\n";
const char VOICE_ROW[] = " 5  fi              --/-      fm-lukija          fm-lukija\n";

// An empty language is --voices without a value. A language other than Finnish gets the heading
// alone and still exits 0, since a table without rows is an answer, not an error.
[[noreturn]] void show_voices(const std::string& language) {
    const std::string table = std::string(VOICES_HEADING) + (language.empty() || is_finnish(language) ? VOICE_ROW : "");
    show(table.c_str());
}

CoreKind core_named(const std::string& name) {
    if (name == "ym3812") return CoreKind::ym3812;
    if (name == "nuked") return CoreKind::nuked;
    if (name == "mame") return CoreKind::mame;
    usage_error("unknown core " + quoted_value(name));
}

// A null format means that the name's ending chose none. The option's name is kept as a pointer
// and must outlive the options, as the callers' literals do. The format is also kept by address,
// and sound_sink compares it with &WAV_FORMAT and its like, so a copy of a format would not be
// recognised.
SoundOutput sound_output(const std::string& path, const char* option_name, const SoundFormat* format) {
    if (format == nullptr)
        usage_error(std::string(option_name) + " " + quoted_name(path) + ": the name must end in " +
                    sound_format_list());
    return {path, option_name, format};
}

// Expects an identity already mapped by own_option; --stdout and -w are not listed and count
// through OUTPUT and WAV.
bool is_output(int id) { return id == OUTPUT || id == WAV || id == VGM; }

// espeak-ng's spellings of this program's options, as the one they are.
int own_option(int id) {
    // The result serves the set of given options and nothing else. The switch in parse_options
    // keeps the identity as typed, because -s 175 and --rate 100 need different parsers though
    // both set rate_percent.
    switch (id) {
    case WAV_SHORT:
        return WAV;
    case STANDARD_OUTPUT:
        return OUTPUT;
    case STANDARD_INPUT:
        return TEXT_FILE;
    case WORDS_PER_MINUTE:
        return RATE;
    case AMPLITUDE:
        return GAIN;
    default:
        return id;
    }
}

// A pipe or a file on standard input is a text to read; a terminal, or
// /dev/null as a service has it, leaves the stored book.
bool standard_input_holds_text() {
    // A failed fstat counts as no text, and so do character devices, which both a terminal and
    // /dev/null are.
    struct stat status {};
    return ::fstat(STDIN_FILENO, &status) == 0 &&
           (S_ISFIFO(status.st_mode) || S_ISREG(status.st_mode) || S_ISSOCK(status.st_mode));
}

// The choices that contradict each other, once all are known.
void refuse_contradictions(const HostOptions& options, const std::set<int>& given) {
    // The set is asked where a value could equal the default: --core ym3812 or --gain 0 leaves
    // HostOptions unchanged, yet is still refused beside --ports. Through own_option, -a counts
    // here as GAIN and --stdout as OUTPUT.
    if (options.words && (given.count(OUTPUT) || given.count(WAV) || given.count(VGM) || given.count(PORTS)))
        usage_error("--words prints the words and sounds nothing, without -o, --wav, --vgm or --ports");
    if (options.hardware_ports &&
        (given.count(OUTPUT) || given.count(WAV) || given.count(VGM) || given.count(CORE) || given.count(GAIN)))
        usage_error("--ports plays on the card itself, without -o, --wav, --vgm, --core or --gain");
    if (given.count(SAMPLE_RATE) && !given.count(OUTPUT) && !given.count(WAV))
        usage_error("--sample-rate sets a sound file's rate, and without -o or --wav there is none");
    // One rate serves both sound files, so each format that was chosen must hold it. An output not
    // given has a null format and is skipped; an empty answer from rates_refused means the rate is
    // accepted, anything else goes into the message.
    for (const SoundOutput* output : {&options.output, &options.wav}) {
        if (options.sample_rate_hz == 0 || output->format == nullptr) continue;
        const std::string held = rates_refused(*output->format, options.sample_rate_hz);
        if (!held.empty())
            usage_error("--sample-rate " + std::to_string(options.sample_rate_hz) + ": a " + output->format->extension +
                        " file holds " + held);
    }
    // Without --vgm the same gain is welcome even when no file is named, because the sound is then
    // played.
    if (given.count(GAIN) && given.count(VGM) && !given.count(OUTPUT) && !given.count(WAV))
        usage_error("--gain changes the sound, and --vgm alone writes none, only the chip's register writes");
}

}  // namespace

HostOptions parse_options(int argc, char** argv) {
    HostOptions options;
    std::set<int> given;
    opterr = 0;
    for (;;) {
        const int id = getopt_long(argc, argv, SHORT_OPTIONS, LONG_OPTIONS, nullptr);
        if (id == -1) break;
        // getopt_long has already stepped past a long option when it reports it, so the element at
        // fault is the one before optind.
        if (id == '?') refuse_option(argv[optind - 1], optopt);
        if (id == ':') usage_error("option " + name_of(optopt) + " needs " + value_wanted(optopt));
        // Any option may be given again, the last one counting, as an alias
        // with its own options is overridden; an output is another file.
        const int own = own_option(id);
        // The insert stands first so that every option is recorded, an output or not. For -r 200
        // -s 175 the second finds RATE present, is let through and sets 100; -o a.wav --stdout is
        // refused, as both are OUTPUT.
        if (!given.insert(own).second && is_output(own)) usage_error("option " + name_of(own) + " given twice");
        const std::string value = optarg != nullptr ? optarg : "";
        // A null optarg is an option without a value, an empty one a value typed as nothing, such
        // as --text "". Refusing the latter means that later tests can take an empty text_file or
        // vgm_path as not given.
        if (optarg != nullptr && value.empty()) usage_error("option " + name_of(id) + " needs " + value_wanted(id));
        switch (id) {
        case OUTPUT:
            // The name - has no ending to choose a format by, so standard output gets WAV.
            options.output = sound_output(value, "-o", value == "-" ? &WAV_FORMAT : sound_format_named(value));
            break;
        case STANDARD_OUTPUT:
            options.output = sound_output("-", "--stdout", &WAV_FORMAT);
            break;
        case WAV_SHORT:
        case WAV:
            if (wav_option_format(value) == nullptr)
                usage_error("--wav " + quoted_name(value) +
                            ": --wav writes WAV or FLAC; -o writes the format the name asks for");
            options.wav = sound_output(value, "--wav", wav_option_format(value));
            break;
        case VGM:
            // A name ending like a sound file's is taken for a mix-up with -o, and refused before
            // a register log could be written under it.
            if (sound_format_named(value) != nullptr)
                usage_error("--vgm " + quoted_name(value) +
                            ": --vgm writes a VGM log; -o writes the format the name asks for");
            options.vgm_path = value;
            break;
        case QUIET:
            options.quiet = true;
            break;
        case RATE:
            options.rate_percent = rate_named(value);
            break;
        case WORDS_PER_MINUTE:
            options.rate_percent = rate_in_words_per_minute(value);
            break;
        case GAIN:
            options.gain_db = gain_named(value);
            break;
        case AMPLITUDE:
            options.gain_db = gain_of_amplitude(value);
            break;
        case VOICE:
            // The voice is checked and not stored, as there is no other to choose.
            if (!is_finnish(value)) usage_error("fm-lukija has one voice, Finnish (-v fi), not " + quoted_value(value));
            break;
        case VOICES:
            // show_voices does not return, so nothing falls into the next case; the same holds for
            // show under HELP and VERSION. Options before these are still checked, those after are
            // not: --rate 9 --help is an error, --help --rate 9 shows the help.
            show_voices(value);
        case SSML:
            options.ssml = true;
            break;
        case TEXT_FILE:
            // Unlike a repeated --rate, a second file is refused, not taken in place of the first.
            // The clash with --text is tested after the loop, as either may come first.
            if (!options.text_file.empty()) usage_error("one text at a time: FILE, - or --text");
            options.text_file = value;
            break;
        case STANDARD_INPUT:
            if (!options.text_file.empty()) usage_error("one text at a time: FILE, - or --text");
            options.text_file = "-";
            break;
        case FROM:
            parse_start_point(options, value);
            break;
        case CORE:
            options.core = core_named(value);
            break;
        case THREADS:
            options.threads = threads_named(value);
            break;
        case SAMPLE_RATE:
            options.sample_rate_hz = sample_rate_named(value);
            break;
        case PORTS:
            options.hardware_ports = true;
            break;
        case TEXT:
            options.text = value;
            break;
        case WORDS:
            options.words = true;
            break;
        case HELP:
            show(USAGE);
        case VERSION:
            show("fm-lukija " FM_LUKIJA_VERSION "\n");
        }
    }
    // getopt_long normally moves operands behind the options, so FILE may stand anywhere on the
    // line. A lone - is an operand as well and becomes standard input's name.
    if (optind < argc) {
        if (!options.text_file.empty()) usage_error("one text at a time: FILE, - or --text");
        options.text_file = argv[optind++];
        if (options.text_file.empty()) usage_error("the FILE name is empty");
    }
    if (optind < argc) usage_error("unexpected argument " + quoted_value(argv[optind]));
    if (!options.text_file.empty() && options.text) usage_error("one text at a time: FILE, - or --text");
    // Standard input is looked at last and only when no text was named, so a program started with
    // a pipe there can still be given FILE or --text without a clash.
    if (options.text_file.empty() && !options.text && standard_input_holds_text()) options.text_file = "-";
    refuse_contradictions(options, given);
    return options;
}
