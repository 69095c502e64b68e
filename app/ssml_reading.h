// An SSML document read on a host session: each text by the core as a
// user's text, at its prosody; a break as silence on the card's clock; a
// mark said once everything before it is handed to the sinks.
#ifndef FM_LUKIJA_SSML_READING_H
#define FM_LUKIJA_SSML_READING_H

#include <cstdint>
#include <functional>
#include <string>

#include "driver/entry.h"
#include "platform/host/host_session.h"
#include "platform/host/ssml.h"

struct SsmlReading {
    uint16_t rate_percent = 100;  // of the reading, before any prosody
    double gain_db = 0;
    std::function<void(const std::string&)> mark;  // none: marks pass unsaid
    std::function<bool()> stopped;                 // none: never; asked between the pieces
    // What reads one text: the entry, or the words printed.
    std::function<EntryResult()> read_text = [] { return fm_lukija_entry(USER_TEXT); };
};

// Reads the pieces until they end, one fails (no chip) or the reading is
// stopped; the last entry's result.
EntryResult read_ssml_pieces(HostSession& session, const std::vector<SsmlPiece>& pieces, const SsmlReading& how);

// A user's text read as SSML a chunk at a time, each piece as soon as the
// bytes after it show it whole; what failed of its reading is in its
// failure().
EntryResult read_ssml_document(HostSession& session, UserText& document, const SsmlReading& how);

#endif
