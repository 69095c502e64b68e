#include "options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/host/program_exit.h"

namespace {

const char USAGE[] =
    "usage: fm-lukija [--wav FILE] [--vgm FILE] [--core ym3812|nuked|mame]\n"
    "       fm-lukija --ports\n"
    "Reads the stored book aloud on an emulated YM3812 (OPL2) FM chip, echoing\n"
    "each syllable as it sounds. Any key stops the reading.\n"
    "\n"
    "  --wav FILE    render the sound into FILE (FLAC when FILE ends in .flac)\n"
    "                as fast as the computer can, instead of playing it\n"
    "  --vgm FILE    log every write to the chip into FILE as VGM, for any VGM\n"
    "                player; as fast as the computer can, with or without --wav\n"
    "  --core NAME   synthesis core: ym3812 (default), this program's own,\n"
    "                sample for sample the same as nuked, computing only the\n"
    "                channels in use; nuked, libadplug's cycle-accurate Nuked\n"
    "                OPL3; or mame, libadplug's MAME YM3812\n"
    "  --ports       play on the AdLib or Sound Blaster card in this PC itself,\n"
    "                through its I/O ports (x86, as root); read the README first\n"
    "  --help        show this help\n"
    "\n"
    "The card's port is taken from the A token of BLASTER (BLASTER=A220),\n"
    "0x388 when there is none.\n";

[[noreturn]] void usage_error(const std::string& message) { end_program({message + " (try fm-lukija --help)"}); }

// Standard output is buffered here: a failure may show only at the flush.
[[noreturn]] void show_usage() {
    if (std::fputs(USAGE, stdout) < 0 || std::fflush(stdout) != 0)
        end_program({std::string("standard output: ") + std::strerror(errno)});
    end_program({});
}

CoreKind core_named(const std::string& name) {
    if (name == "ym3812") return CoreKind::ym3812;
    if (name == "nuked") return CoreKind::nuked;
    if (name == "mame") return CoreKind::mame;
    usage_error("unknown core '" + name + "'");
}

}  // namespace

// Options take their value as the next argument or after '=' (--wav=FILE).
HostOptions parse_options(int argc, char** argv) {
    HostOptions options;
    bool core_given = false;
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        std::string value;
        bool has_value = false;
        const size_t equals = name.find('=');
        if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
            has_value = true;
        }
        const auto take_value = [&](const char* what) {
            if (!has_value && i + 1 < argc) value = argv[++i];
            if (value.empty()) usage_error("option " + name + " needs " + what);
            return value;
        };
        if (name == "--help" && !has_value) {
            show_usage();
        } else if (name == "--wav") {
            options.wav_path = take_value("a file name");
        } else if (name == "--vgm") {
            options.vgm_path = take_value("a file name");
        } else if (name == "--core") {
            options.core = core_named(take_value("a core name"));
            core_given = true;
        } else if (name == "--ports" && !has_value) {
            options.hardware_ports = true;
        } else if (name.rfind("-", 0) == 0) {
            usage_error("unknown option '" + std::string(argv[i]) + "'");
        } else {
            usage_error("unexpected argument '" + name + "'");
        }
    }
    if (options.hardware_ports && (!options.wav_path.empty() || !options.vgm_path.empty() || core_given))
        usage_error("--ports plays on the card itself, without --wav, --vgm or --core");
    return options;
}
