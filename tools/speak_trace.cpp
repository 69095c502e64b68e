// speak-trace: what the speech does, one line per event, to read and to diff.
// The core runs on the recording platform; a text comes from standard input,
// byte for byte.
//
//   speak-trace syllables               the syllables of the text
//   speak-trace phonemes [--key-at MS]  one phoneme string (at most 63 bytes),
//                                       in a 64-byte buffer with room 31
//   speak-trace line [--key-at MS]      one line through speak_line
//   speak-trace read [--key-at MS]      the reading loop over the text as the
//                                       stored text
//   speak-trace program [--no-chip] [--key-at MS]
//                                       the whole program with its stored text
//                                       (the text on standard input is not
//                                       read), BLASTER from the environment,
//                                       a chip that answers the probe or, with
//                                       --no-chip, none; then "exit <code>"
//   speak-trace text [--no-chip] [--key-at MS]
//                                       the same with the user's text, read
//                                       from standard input as fm-lukija -
//                                       reads it
//   speak-trace words                   each text the user's text hands to
//                                       speak_line, one per line, in UTF-8;
//                                       nothing is sounded or recorded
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
#include "driver/entry.h"
#include "driver/reading_loop.h"
#include "platform/host/word_lines.h"
#include "platform/recording/recording_platform.h"
#include "speech/line_speaker.h"
#include "speech/phoneme_player.h"
#include "speech/syllabifier.h"
#include "text/sentence_lines.h"

namespace {

// What a mode takes: its options, and the text on standard input, read
// whole before the mode runs or, as the user's text, through text_read.
enum : unsigned { KEY_AT = 1, NO_CHIP = 2, TEXT = 4, STREAM = 8 };

struct TraceOptions {
    bool key_at_given = false;
    uint32_t key_at_ms = 0;
    bool no_chip = false;
};

// The recording as a timed mode starts: a chip that takes every write, the
// stored bank loaded, and the key of --key-at.
void start_recording(const TraceOptions& options) {
    recording.record_port_reads = false;
    if (options.key_at_given) recording.key_times_ms.push_back(options.key_at_ms);
    load_phoneme_bank();
}

void print_events() {
    for (const RecordedEvent& event : recording.events)
        if (event.kind == 'W' || event.kind == 'O' || event.kind == 'C') std::printf("%s\n", event_line(event).c_str());
    std::printf("end %u\n", unsigned(recording.now_ms));
}

// One line per syllable: its bytes, " / " and the byte behind it.
int run_syllables(const std::string& input, const TraceOptions&) {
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

int run_phonemes(const std::string& input, const TraceOptions& options) {
    start_recording(options);
    char buffer[64] = {};
    std::memcpy(buffer, input.data(), input.size() < sizeof buffer ? input.size() : sizeof buffer - 1);
    speak_phonemes(buffer, 31);
    print_events();
    return 0;
}

int run_line(const std::string& input, const TraceOptions& options) {
    start_recording(options);
    speak_line(input.c_str());
    print_events();
    return 0;
}

int run_read(const std::string& input, const TraceOptions& options) {
    start_recording(options);
    run_reading_loop_on(input.c_str());
    print_events();
    return 0;
}

int run_entry(TextSource source, const TraceOptions& options) {
    start_recording(options);
    script_chip(!options.no_chip);
    if (const char* blaster = std::getenv("BLASTER")) recording.environment["BLASTER"] = blaster;
    recording.text_file = stdin;
    const int code = fm_lukija_entry(source).exit_code;
    print_events();
    std::printf("exit %d\n", code);
    return 0;
}

int run_program(const std::string&, const TraceOptions& options) { return run_entry(STORED_BOOK, options); }

int run_text(const std::string&, const TraceOptions& options) { return run_entry(USER_TEXT, options); }

// Standard input read in large blocks too: the core asks for a chunk at a
// time, far less than a read of the system's is worth.
char words_input[1 << 16];

int run_words(const std::string&, const TraceOptions&) {
    reset_recording();
    std::setvbuf(stdin, words_input, _IOFBF, sizeof words_input);
    recording.text_file = stdin;
    line_speaker = print_word_line;
    run_reading_loop(USER_TEXT);
    return flush_word_lines() ? 0 : 1;
}

struct TraceMode {
    const char* name;
    unsigned options;
    int (*run)(const std::string& input, const TraceOptions& options);
};

const TraceMode MODES[] = {
    {"syllables", TEXT, run_syllables},             // next_syllable until the empty syllable
    {"phonemes", TEXT | KEY_AT, run_phonemes},      // speak_phonemes, room 31
    {"line", TEXT | KEY_AT, run_line},              // speak_line
    {"read", TEXT | KEY_AT, run_read},              // the reading loop over the text
    {"program", NO_CHIP | KEY_AT, run_program},     // the entry with the stored text
    {"text", NO_CHIP | KEY_AT | STREAM, run_text},  // the entry with the user's text
    {"words", STREAM, run_words},                   // the texts for speak_line
};

int usage() {
    std::fprintf(stderr, "usage: speak-trace MODE, where MODE is one of (< text: reads the text)\n");
    for (const TraceMode& mode : MODES)
        std::fprintf(stderr, "  %s%s%s%s\n", mode.name, mode.options & NO_CHIP ? " [--no-chip]" : "",
                     mode.options & KEY_AT ? " [--key-at MS]" : "", mode.options & (TEXT | STREAM) ? " < text" : "");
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
    const TraceMode* mode = nullptr;
    for (const TraceMode& candidate : MODES)
        if (std::strcmp(argv[1], candidate.name) == 0) mode = &candidate;
    if (mode == nullptr) return usage();

    TraceOptions options;
    for (int i = 2; i < argc; ++i) {
        if ((mode->options & KEY_AT) && std::strcmp(argv[i], "--key-at") == 0 && i + 1 < argc &&
            parse_ms(argv[i + 1], options.key_at_ms)) {
            options.key_at_given = true;
            ++i;
        } else if ((mode->options & NO_CHIP) && std::strcmp(argv[i], "--no-chip") == 0) {
            options.no_chip = true;
        } else {
            return usage();
        }
    }

    std::string input;
    if (mode->options & TEXT) input.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    reset_recording();
    return mode->run(input, options);
}
