// fm-lukija on Linux: the options choose the synthesis core and where the
// sound goes, or the card in the machine; then the terminal and the entry.
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "data/embedded_text.h"
#include "driver/entry.h"
#include "driver/reading_loop.h"
#include "opl/opl_chip.h"
#include "options.h"
#include "platform/host/host_platform.h"
#include "platform/host/live_audio.h"
#include "platform/host/program_exit.h"
#include "platform/host/signals.h"
#include "platform/host/sound_file.h"
#include "platform/host/vgm_log.h"
#include "platform/host/wav_stream.h"
#include "same_file.h"

namespace {

const char STANDARD_OUTPUT[] = "standard output";

// The stored book's first line, its title.
std::string book_title() {
    const std::string text(EmbeddedText);
    return text.substr(0, text.find('\n'));
}

bool to_standard_output(const SoundOutput& output) { return output.path == "-"; }

// Standard output takes a finished WAV where it can seek back to its header,
// a streamed one where it cannot (a pipe, a file opened for appending).
bool standard_output_seeks() {
    const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
    return flags >= 0 && !(flags & O_APPEND) && ::lseek(STDOUT_FILENO, 0, SEEK_CUR) >= 0;
}

std::unique_ptr<Sink> sound_sink(const SoundOutput& output) {
    if (!to_standard_output(output)) return std::make_unique<SoundFile>(output.path, *output.format);
    if (standard_output_seeks()) return std::make_unique<SoundFile>(STDOUT_FILENO, STANDARD_OUTPUT, *output.format);
    return std::make_unique<WavStream>(STDOUT_FILENO, STANDARD_OUTPUT);
}

// Every file the command line names, checked before any is written.
void refuse_conflicting_outputs(const HostOptions& options) {
    std::vector<NamedFile> files;
    for (const SoundOutput* output : {&options.output, &options.wav})
        if (!output->path.empty()) files.push_back({output->path, output->option});
    if (!options.vgm_path.empty()) files.push_back({options.vgm_path, "--vgm"});
    refuse_a_file_named_twice(files);
    for (const NamedFile& file : files)
        if (file.path == "-" && ::isatty(STDOUT_FILENO))
            end_program({file.role + " -: standard output is a terminal, which does not take sound"});
}

// Files are written as fast as they can be; only without one does the sound
// go to the speakers.
void add_sinks(HostSession& session, const HostOptions& options) {
    bool sound_file = false;
    for (const SoundOutput* output : {&options.output, &options.wav}) {
        if (output->path.empty()) continue;
        session.add_sink(sound_sink(*output));
        sound_file = true;
    }
    if (!options.vgm_path.empty()) session.add_sink(std::make_unique<VgmLog>(options.vgm_path, book_title()));
    if (!sound_file && options.vgm_path.empty()) session.add_sink(std::make_unique<LiveAudio>());
}

// The start point is looked for in the stored book before anything is
// written.
void set_start(const HostOptions& options) {
    if (options.from_chapter == 0) return;
    start_chapter = options.from_chapter;
    start_verse = options.from_verse;
    if (!text_has_start(EmbeddedText))
        end_program({"--from " + options.from_text + ": the book has no " + (start_verse ? "verse " : "chapter ") +
                     options.from_text});
}

Echo echo_for(const HostOptions& options) {
    if (options.quiet) return Echo::none;
    if (to_standard_output(options.output) || to_standard_output(options.wav)) return Echo::terminal;
    return Echo::standard_output;
}

}  // namespace

int main(int argc, char** argv) {
    const HostOptions options = parse_options(argc, argv);
    refuse_conflicting_outputs(options);
    set_start(options);
    HostSession session(options.core);
    session.console.set_echo(echo_for(options));
    session.gain = Gain(options.gain_db);
    session.rate_percent = options.rate_percent;
    catch_signals(session.console);
    session.console.take_keyboard();
    try {
        if (options.hardware_ports)
            session.use_hardware_ports();
        else
            add_sinks(session, options);
    } catch (const SinkError& error) {
        end_program_for(error.what(), session);
    }
    host_session = &session;
    const int code = fm_lukija_entry(STORED_BOOK);
    host_session = nullptr;
    // The one failure the core reports goes with the echo; without one it
    // still has to be seen.
    if (code == -1 && !session.console.echo_shown()) say(status_text);
    end_program(session.close(Ending::finished), code);
}
