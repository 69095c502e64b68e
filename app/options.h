// The command line of the Linux front end.
#ifndef FM_LUKIJA_OPTIONS_H
#define FM_LUKIJA_OPTIONS_H

#include <cstdint>
#include <optional>
#include <string>

#include "platform/host/core_choice.h"
#include "platform/host/sound_format.h"

// A sound file to write: its name as given ("-" for standard output) and
// the option that named it.
struct SoundOutput {
    std::string path;  // empty: none
    const char* option = "";
    const SoundFormat* format = nullptr;
};

struct HostOptions {
    std::string text_file;            // FILE, "-" for standard input; empty: the book
    std::optional<std::string> text;  // --text
    SoundOutput output;               // -o, by its name's extension
    SoundOutput wav;                  // --wav, WAV or FLAC
    std::string vgm_path;             // empty: no register log
    CoreKind core = CoreKind::ym3812;
    uint32_t sample_rate_hz = 0;  // of every sound file; 0: each format's own
    uint16_t threads = 0;         // of a sound file's synthesis; 0: as many as the machine offers
    bool hardware_ports = false;  // the card in the machine instead of the emulated one
    bool quiet = false;           // no echo
    bool words = false;           // the words printed instead of spoken
    bool ssml = false;            // the text is SSML
    uint16_t rate_percent = 100;  // every wait lasts 100 / rate_percent of its length
    double gain_db = 0;
    uint16_t from_chapter = 0;  // 0: from the start, title and all
    uint16_t from_verse = 0;    // 0: from the chapter's first line
    std::string from_text;      // as given, for the messages
};

// The options of argv, or the end of the program: --help prints the usage
// and --version the version, each exiting 0; a usage error prints one line
// on standard error and exits 2.
HostOptions parse_options(int argc, char** argv);

#endif
