// speak-trace: what the speech does, one line per event, to read and to diff.
// The core runs on the recording platform; the text comes from standard
// input, byte for byte.
//
//   speak-trace syllables               the syllables of the text
//   speak-trace phonemes [--key-at MS]  one phoneme string (at most 63 bytes),
//                                       in a 64-byte buffer with room 31
//   speak-trace line [--key-at MS]      one line through speak_line
//
// Events, in order: "<ms> W <reg> <value>" for a register write that reached
// the chip, "<ms> O <byte>" for a byte on standard output, "<ms> C <byte>"
// for a byte put on the console; then "end <ms>". The clock is virtual and
// only waits advance it. --key-at makes a key waiting from MS on; nothing
// reads it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "data/phoneme_bank.h"
#include "speech/line_speaker.h"
#include "speech/phoneme_player.h"
#include "speech/syllabifier.h"
#include "support/recording_platform.h"

namespace {

struct Options {
    bool key_at_given = false;
    uint32_t key_at_ms = 0;
};

// The recording as a timed mode starts: a chip that takes every write, the
// stored bank loaded, and the key of --key-at.
void start_recording(const Options& options) {
    reset_recording();
    recording.record_port_reads = false;
    if (options.key_at_given) recording.key_times_ms.push_back(options.key_at_ms);
    load_phoneme_bank();
}

void print_events() {
    for (const Event& event : recording.events)
        if (event.kind == 'W' || event.kind == 'O' || event.kind == 'C') std::printf("%s\n", event_line(event).c_str());
    std::printf("end %u\n", unsigned(recording.now_ms));
}

// One line per syllable: its bytes, " / " and the byte behind it.
int run_syllables(const std::string& input, const Options&) {
    const char* cursor = input.c_str();
    for (;;) {
        const char* syllable = next_syllable(cursor);
        if (*syllable == 0) break;
        for (const char* c = syllable; *c != 0; ++c) std::printf(c == syllable ? "%02X" : " %02X", uint8_t(*c));
        std::printf(" / %02X\n", uint8_t(*cursor));
    }
    std::printf("end\n");
    return 0;
}

int run_phonemes(const std::string& input, const Options& options) {
    start_recording(options);
    char buffer[64] = {};
    std::memcpy(buffer, input.data(), input.size() < sizeof buffer ? input.size() : sizeof buffer - 1);
    speak_phonemes(buffer, 31);
    print_events();
    return 0;
}

int run_line(const std::string& input, const Options& options) {
    start_recording(options);
    speak_line(input.c_str());
    print_events();
    return 0;
}

struct Mode {
    const char* name;
    bool takes_key_at;
    int (*run)(const std::string& input, const Options& options);
};

const Mode MODES[] = {
    {"syllables", false, run_syllables},
    {"phonemes", true, run_phonemes},
    {"line", true, run_line},
};

int usage() {
    std::fprintf(stderr, "usage: speak-trace MODE < text, where MODE is one of\n");
    for (const Mode& mode : MODES) std::fprintf(stderr, "  %s%s\n", mode.name, mode.takes_key_at ? " [--key-at MS]" : "");
    return 2;
}

bool parse_ms(const char* text, uint32_t& ms) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    if (*text < '0' || *text > '9' || *end != 0 || value > UINT32_MAX) return false;
    ms = static_cast<uint32_t>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const Mode* mode = nullptr;
    for (const Mode& candidate : MODES)
        if (std::strcmp(argv[1], candidate.name) == 0) mode = &candidate;
    if (mode == nullptr) return usage();

    Options options;
    for (int i = 2; i < argc; ++i) {
        if (mode->takes_key_at && std::strcmp(argv[i], "--key-at") == 0 && i + 1 < argc &&
            parse_ms(argv[i + 1], options.key_at_ms)) {
            options.key_at_given = true;
            ++i;
        } else {
            return usage();
        }
    }

    const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    return mode->run(input, options);
}
