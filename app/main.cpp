// fm-lukija on Linux: the options choose the text, the synthesis core and
// where the sound goes, or the card in the machine; then the terminal and
// the entry.
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "driver/entry.h"
#include "options.h"
#include "outputs.h"
#include "platform/host/host_platform.h"
#include "platform/host/program_exit.h"
#include "platform/host/signals.h"
#include "platform/host/standard_descriptors.h"
#include "text_choice.h"

int main(int argc, char** argv) {
    open_standard_descriptors();
    const HostOptions options = parse_options(argc, argv);
    refuse_conflicting_outputs(options);
    set_core_start(options);
    HostSession session(options.core);
    session.text = user_text(options);
    session.console.set_echo(echo_for(options));
    session.gain = SampleGain(options.gain_db);
    session.rate_percent = options.rate_percent;
    catch_signals(session.console);
    // A text typed on the terminal leaves it its keys, Ctrl-D and Ctrl-C.
    if (!(options.text_file == "-" && ::isatty(STDIN_FILENO))) session.console.take_keyboard();
    try {
        if (options.hardware_ports)
            session.use_hardware_ports();
        else
            add_sinks(session, options);
    } catch (const SinkError& error) {
        end_program_for(error.what(), session);
    }
    host_session = &session;
    const EntryResult result = fm_lukija_entry(session.text ? USER_TEXT : STORED_BOOK);
    host_session = nullptr;
    // The one failure the core reports goes with the echo; without one it
    // still has to be seen.
    if (result.failure != nullptr && !session.console.echo_shown()) say(result.failure);
    std::vector<std::string> errors = text_errors(options, session.text.get());
    // A run that fails before anything is spoken leaves every file as it was.
    const bool failed = result.failure != nullptr || !errors.empty();
    const Ending ending = failed && !session.reading_begun() ? Ending::abandoned : Ending::finished;
    for (std::string& error : session.close(ending)) errors.push_back(std::move(error));
    end_program(errors, result.exit_code);
}
