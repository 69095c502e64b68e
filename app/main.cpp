// fm-lukija on Linux: the options choose the synthesis core and where the
// sound goes, or the card in the machine; then the terminal and the entry.
#include <memory>
#include <string>

#include "data/embedded_text.h"
#include "driver/entry.h"
#include "options.h"
#include "platform/host/host_platform.h"
#include "platform/host/live_audio.h"
#include "platform/host/program_exit.h"
#include "platform/host/signals.h"
#include "platform/host/sound_file.h"
#include "platform/host/vgm_log.h"

namespace {

// The stored book's first line, its title.
std::string book_title() {
    const std::string text(EmbeddedText);
    return text.substr(0, text.find('\n'));
}

// Files are written as fast as they can be; only without one does the sound
// go to the speakers.
void add_sinks(HostSession& session, const HostOptions& options) {
    if (!options.wav_path.empty()) session.add_sink(std::make_unique<SoundFile>(options.wav_path));
    if (!options.vgm_path.empty()) session.add_sink(std::make_unique<VgmLog>(options.vgm_path, book_title()));
    if (options.wav_path.empty() && options.vgm_path.empty()) session.add_sink(std::make_unique<LiveAudio>());
}

}  // namespace

int main(int argc, char** argv) {
    const HostOptions options = parse_options(argc, argv);
    HostSession session(options.core);
    catch_signals(session.console);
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
    end_program(session.close(Ending::finished), code);
}
