/*
 * Turns SSML pieces into calls on a session, in their order: text is read at its own rate and
 * gain, a pause becomes a wait, a mark a callback. A whole document goes through the same
 * function, chunk by chunk, with one reader kept across the chunks.
 */
#include "ssml_reading.h"

#include <algorithm>
#include <cmath>

namespace {

// The range of --rate, and the loudest --gain: beyond them the voice only
// clips.
const double LOWEST_RATE_PERCENT = 50;
const double HIGHEST_RATE_PERCENT = 400;
const double HIGHEST_GAIN_DB = 20;

const uint64_t NS_PER_MS = 1000000;

}  // namespace

EntryResult read_ssml_pieces(HostSession& session, const std::vector<SsmlPiece>& pieces, const SsmlReading& how) {
    // What the caller gets when no piece is a text: no failure.
    EntryResult result{0, nullptr};
    for (const SsmlPiece& piece : pieces) {
        if (how.stopped && how.stopped()) break;
        switch (piece.kind) {
        case SsmlPiece::Kind::text: {
            // Clamped while still a double, before the narrowing to 16 bits: 300 percent with a
            // factor of 2 is 600, held to 400.
            const double rate = std::round(how.rate_percent * piece.rate_factor);
            session.rate_percent = static_cast<uint16_t>(std::clamp(rate, LOWEST_RATE_PERCENT, HIGHEST_RATE_PERCENT));
            // Decibels add up, and only the top is held: 15 and 10 give 20, not 25.
            session.gain = SampleGain::of_reading(std::min(how.gain_db + piece.gain_db, HIGHEST_GAIN_DB));
            session.text = UserText::given(piece.text);
            result = how.read_text();
            if (result.failure != nullptr) return result;
            break;
        }
        case SsmlPiece::Kind::pause:
            session.wait(piece.pause_ms * NS_PER_MS);
            break;
        case SsmlPiece::Kind::mark:
            if (!how.mark) break;
            session.wait(0);
            how.mark(piece.text);
            break;
        }
    }
    return result;
}

EntryResult read_ssml_document(HostSession& session, UserText& document, const SsmlReading& how) {
    SsmlReader reader;
    char chunk[65536];
    for (;;) {
        const size_t count = document.read(chunk, sizeof chunk);
        // The end of the text still needs one more take(), for pieces the reader held back until
        // then.
        if (count == 0)
            reader.end();
        else
            reader.feed(chunk, count);
        const EntryResult result = read_ssml_pieces(session, reader.take(), how);
        if (count == 0 || result.failure != nullptr) return result;
    }
}
