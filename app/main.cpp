// fm-lukija on Linux: the options choose the text, the synthesis core and
// where the sound goes, or the card in the machine; then the terminal and
// the entry.
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "data/embedded_text.h"
#include "driver/entry.h"
#include "driver/reading_loop.h"
#include "options.h"
#include "outputs.h"
#include "platform/host/host_platform.h"
#include "platform/host/program_exit.h"
#include "platform/host/signals.h"
#include "platform/host/standard_descriptors.h"
#include "platform/host/word_lines.h"
#include "ssml_reading.h"
#include "text/sentence_lines.h"
#include "text_choice.h"

namespace {

// An SSML document read a piece at a time; the document stays the
// session's text, for what its reading failed of.
EntryResult read_ssml_text(HostSession& session, const HostOptions& options,
                           const std::function<EntryResult()>& read_text) {
    std::unique_ptr<UserText> document = std::move(session.text);
    SsmlReading how;
    how.rate_percent = options.rate_percent;
    how.gain_db = options.gain_db;
    how.read_text = read_text;
    const EntryResult result = read_ssml_document(session, *document, how);
    session.text = std::move(document);
    return result;
}

EntryResult print_text_words() {
    run_reading_loop(USER_TEXT);
    return {0, nullptr};
}

// The words of the text, a line each for what the line speaker would be
// handed, without the chip. The stored book is read as a text laid out as
// it is, which reads as the book does.
[[noreturn]] void print_words(const HostOptions& options) {
    HostSession session(options.core);
    session.text = options.text_file.empty() && !options.text ? UserText::given(EmbeddedText) : user_text(options);
    const std::string refusal = not_a_text(*session.text, -1);
    if (!refusal.empty()) end_program({refusal});
    catch_signals(session.console);
    host_session = &session;
    line_speaker = print_word_line;
    if (options.ssml && session.text)
        read_ssml_text(session, options, print_text_words);
    else
        print_text_words();
    host_session = nullptr;
    std::vector<std::string> errors;
    if (!flush_word_lines()) errors.push_back(std::string("standard output: ") + std::strerror(errno));
    for (std::string& error : text_errors(options, session.text.get())) errors.push_back(std::move(error));
    for (std::string& error : session.close(Ending::finished)) errors.push_back(std::move(error));
    end_program(errors, 0);
}

}  // namespace

int main(int argc, char** argv) {
    open_standard_descriptors();
    const HostOptions options = parse_options(argc, argv);
    refuse_conflicting_outputs(options);
    set_core_start(options);
    if (options.words) print_words(options);
    HostSession session(options.core, options.threads > 0 ? options.threads - 1u : synthesis_workers());
    session.text = user_text(options);
    session.console.set_echo(echo_for(options));
    session.gain = SampleGain::of_reading(options.gain_db);
    session.rate_percent = options.rate_percent;
    catch_signals(session.console);
    try {
        if (options.hardware_ports)
            session.use_hardware_ports();
        else
            add_sinks(session, options);
    } catch (const SinkError& error) {
        end_program_for(error.what(), session);
    }
    // Keys stop a reading that is heard; a render is a batch job that keys
    // typed ahead must not cut, which Ctrl-C's signal ends. A text typed on
    // the terminal leaves it its keys, Ctrl-D and Ctrl-C.
    if (session.live() && !(options.text_file == "-" && ::isatty(STDIN_FILENO))) session.console.take_keyboard();
    if (!session.live()) session.console.hold_lines();
    // Bytes that are no text are refused from the first of them, before any
    // file is written.
    if (session.text) {
        const std::string refusal = not_a_text(*session.text, session.console.keys_fd());
        if (!refusal.empty()) end_program_for(refusal, session);
    }
    host_session = &session;
    const EntryResult result = !session.text ? fm_lukija_entry(STORED_BOOK)
                               : options.ssml
                                   ? read_ssml_text(session, options, [] { return fm_lukija_entry(USER_TEXT); })
                                   : fm_lukija_entry(USER_TEXT);
    host_session = nullptr;
    // The one failure the core reports goes with the echo; without one it
    // still has to be seen.
    if (result.failure != nullptr && !session.console.echo_shown()) say(result.failure);
    std::vector<std::string> errors = text_errors(options, session.text.get());
    // A user's text that spoke nothing (empty, or only marks and emoji)
    // before it ended writes no file and leaves every output as it was.
    if (session.text && !session.reading_begun() && !session.console.key_read() && result.failure == nullptr &&
        result.exit_code == 0 && errors.empty()) {
        say(session.text->name() + ": nothing to read");
        end_program(session.close(Ending::abandoned), NOTHING_TO_READ_STATUS);
    }
    // A run that fails before anything is spoken leaves every file as it was.
    const bool failed = result.failure != nullptr || !errors.empty();
    const Ending ending = failed && !session.reading_begun() ? Ending::abandoned : Ending::finished;
    for (std::string& error : session.close(ending)) errors.push_back(std::move(error));
    end_program(errors, result.exit_code);
}
