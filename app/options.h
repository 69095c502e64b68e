// The command line of the Linux front end.
#ifndef FM_LUKIJA_OPTIONS_H
#define FM_LUKIJA_OPTIONS_H

#include <string>

#include "platform/host/synth_core.h"

struct HostOptions {
    std::string wav_path;  // empty: no sound file
    std::string vgm_path;  // empty: no register log
    CoreKind core = CoreKind::ym3812;
    bool hardware_ports = false;  // the card in the machine instead of the emulated one
};

// The options of argv, or the end of the program: --help prints the usage
// and exits 0, a usage error prints one line on standard error and exits 2.
HostOptions parse_options(int argc, char** argv);

#endif
