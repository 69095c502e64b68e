/*
 * Speaks one message at a time on its own thread and reports its course to the server. begin()
 * ends the reading before it and starts read(), which builds a session with one sink, reads the
 * pieces through it and sends the closing event. The commands' thread and the reading share stop_:
 * the first makes it, and the sink, the marks and the loop over the pieces heed it.
 */
#include "message_reading.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/host/host_platform.h"
#include "platform/host/live_audio.h"
#include "platform/host/program_exit.h"
#include "platform/host/server_audio.h"
#include "platform/host/spoken_keys.h"
#include "platform/host/ssml.h"
#include "ssml_reading.h"

namespace {

// The message as pieces to read: the server sends text as SSML, a
// character or a key as it is.
std::vector<SsmlPiece> pieces_of(MessageKind kind, const std::string& text, const ModuleSettings& settings) {
    // No pieces, so an undisturbed icon gives BEGIN and then END with nothing read.
    if (kind == MessageKind::sound_icon) return {};
    if (kind == MessageKind::text) {
        std::vector<SsmlPiece> pieces =
            read_ssml(settings.spelled ? "<say-as interpret-as=\"characters\">" + text + "</say-as>" : text);
        // Done after the SSML is parsed, so that only spoken text is changed and never the
        // markup's own punctuation.
        if (settings.marks_named)
            for (SsmlPiece& piece : pieces)
                if (piece.kind == SsmlPiece::Kind::text) piece.text = with_marks_named(piece.text);
        return pieces;
    }
    SsmlPiece piece;
    piece.text = kind == MessageKind::character ? spoken_character(text) : spoken_key(text);
    return {piece};
}

}  // namespace

void MessageReading::begin(MessageKind kind, const std::string& text, const ModuleSettings& settings) {
    // The old thread must be joined before stop_ is cleared, or it could miss its stop; assigning
    // to a thread still joinable would also end the process.
    stop();
    stop_.clear();
    paused_ = false;
    // The thread gets its own copies of the text and settings, so the caller's may change
    // meanwhile.
    thread_ = std::thread(&MessageReading::read, this, kind, text, settings);
}

void MessageReading::stop() {
    stop_.make();
    if (thread_.joinable()) thread_.join();
}

void MessageReading::pause() {
    // Set before the stop is made: a reading that saw the stop first could answer STOP instead of
    // PAUSE.
    paused_ = true;
    stop_.make();
}

// A server that no longer reads the replies has gone: the commands' end
// ends the module.
void MessageReading::read(MessageKind kind, std::string text, ModuleSettings settings) try {
    replies_.send("701 BEGIN\n");
    {
        HostSession session;
        session.console.set_echo(Echo::none);
        session.console.take_stops(stop_);
        if (server_audio_) {
            session.add_sink(std::make_unique<ServerAudio>(replies_, stop_));
        } else {
            auto speakers = std::make_unique<LiveAudio>();
            speakers->stop_on(stop_);
            session.add_sink(std::move(speakers));
        }
        SsmlReading how;
        how.rate_percent = settings.rate_percent;
        how.gain_db = settings.gain_db;
        how.mark = [&](const std::string& name) {
            if (!stop_.made()) replies_.send(mark_event(name));
        };
        how.stopped = [&] { return stop_.made(); };
        host_session = &session;
        read_ssml_pieces(session, pieces_of(kind, text, settings), how);
        host_session = nullptr;
        session.close(stop_.made() ? Ending::interrupted : Ending::finished);
    }
    // Sent after the block above, when the session and its sink are already destroyed.
    replies_.send(!stop_.made() ? "702 END\n" : paused_ ? "704 PAUSE\n" : "703 STOP\n");
} catch (const SinkError& error) {
    say(error.what());
}
