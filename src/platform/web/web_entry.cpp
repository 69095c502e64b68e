// What the page calls: one reading, live or for a file, and what it made:
// the VGM log, how much it printed, whether its start point was found.
#include <emscripten.h>

#include <cstring>
#include <string>

#include "driver/entry.h"
#include "driver/reading_loop.h"
#include "emulator/flac_header.h"
#include "emulator/text_title.h"
#include "emulator/wav_header.h"
#include "platform/web/web_reading.h"
#include "text/text_kind.h"

namespace {

std::vector<uint8_t> vgm_bytes;
std::string title;
std::string wav_header_bytes;
std::string flac_header_bytes;
char first_bytes[TEXT_KIND_BYTES];

}  // namespace

extern "C" {

// Runs the program once, over the stored book or, when user_text is 1, the
// page's text, from chapter:verse (0: from the start), echoed. live: paced
// by the audio clock; else as fast as it goes, with the VGM log kept
// when log_vgm is 1 (taken a piece at a time). Returns the entry's exit code, or 1 when the stored
// book has no such start point (and nothing was read).
EMSCRIPTEN_KEEPALIVE int web_read(int user_text, int live, int rate_percent, int log_vgm, int chapter, int verse) {
    web_reading.live = live != 0;
    web_reading.rate_percent = static_cast<uint16_t>(rate_percent);
    web_reading.next_rate_percent = web_reading.rate_percent;
    start_chapter = static_cast<uint16_t>(chapter);
    start_verse = static_cast<uint16_t>(verse);
    if (chapter != 0 && user_text == 0 && !text_has_start(stored_book())) return 1;
    if (log_vgm != 0) web_reading.vgm = std::make_unique<VgmEncoder>();
    web_reading.card.set_register_listener([](uint64_t clock_ns, uint8_t reg, uint8_t value) {
        web_reading.writes.push_back(
            static_cast<uint32_t>(EmulatedCard::sample_at(clock_ns) - web_reading.handed_sample));
        web_reading.writes.push_back(reg | value << 8);
        if (web_reading.vgm) web_reading.vgm->register_written(clock_ns, reg, value);
    });
    const int code = fm_lukija_entry(user_text != 0 ? USER_TEXT : STORED_BOOK).exit_code;
    hand_over();
    title = text_title(user_text != 0 ? web_reading.text_head : stored_book());
    if (web_reading.vgm) web_reading.vgm->finish(web_reading.card.clock_ns(), title);
    return code;
}

// A rate for a live reading from its next line on.
EMSCRIPTEN_KEEPALIVE void web_set_rate(int rate_percent) {
    web_reading.next_rate_percent = static_cast<uint16_t>(rate_percent);
}

// What the reading printed, in bytes: nothing when its text held nothing to
// say.
EMSCRIPTEN_KEEPALIVE uint32_t web_printed() { return web_reading.printed; }

// 0 when the start point was found (or none was asked for), 1 when the text
// ended before it, 2 when the text is prose and ended before its paragraph.
EMSCRIPTEN_KEEPALIVE int web_start_found() { return start_found; }

// Where the page puts a file's first bytes, at most web_first_bytes_size(),
// for web_text_kind to tell whether they are text (TextKind: 0 when they
// are).
EMSCRIPTEN_KEEPALIVE char* web_first_bytes() { return first_bytes; }

EMSCRIPTEN_KEEPALIVE size_t web_first_bytes_size() { return sizeof first_bytes; }

EMSCRIPTEN_KEEPALIVE int web_text_kind(size_t length) {
    return text_kind(first_bytes, static_cast<uint16_t>(length < sizeof first_bytes ? length : sizeof first_bytes));
}

// Where the reading is, as a start point names it (reading_place), and
// whether the text is prose: chapter * 65536 + verse, negated in prose.
EMSCRIPTEN_KEEPALIVE double web_place() {
    const ReadingPlace place = reading_place();
    return (place.prose ? -1 : 1) * (place.chapter * 65536.0 + place.verse);
}

// The title of the text as far as it has been read, as web_title_data
// gives it once the reading is over.
EMSCRIPTEN_KEEPALIVE size_t web_title_now() {
    title = text_title(web_reading.text_head.empty() ? stored_book() : web_reading.text_head);
    return title.size();
}

// How far a reading of the stored book has come, in bytes of the book, and
// the book's length.
EMSCRIPTEN_KEEPALIVE uint32_t web_book_read() {
    return text_source == STORED_BOOK && text_cursor != nullptr ? static_cast<uint32_t>(text_cursor - stored_book())
                                                                : 0;
}

EMSCRIPTEN_KEEPALIVE uint32_t web_book_size() { return static_cast<uint32_t>(std::strlen(stored_book())); }

// The text's title, as the VGM log has it, in Latin-1.
EMSCRIPTEN_KEEPALIVE const char* web_title_data() { return title.data(); }

EMSCRIPTEN_KEEPALIVE size_t web_title_size() { return title.size(); }

// The header of a WAV of the reading's title and samples samples, the
// host's own.
EMSCRIPTEN_KEEPALIVE const char* web_wav_header_data(double samples) {
    wav_header_bytes = wav_header(title, static_cast<uint64_t>(samples) * 2);
    return wav_header_bytes.data();
}

EMSCRIPTEN_KEEPALIVE size_t web_wav_header_size() { return wav_header_bytes.size(); }

// The header of a FLAC stream of the reading's title, the program's own:
// with the totals once the frames are made, all of them 0 before (of the
// same length).
EMSCRIPTEN_KEEPALIVE const char* web_flac_header_data(double samples, uint32_t min_frame_bytes,
                                                      uint32_t max_frame_bytes) {
    flac_header_bytes = flac_header(title, {static_cast<uint64_t>(samples), min_frame_bytes, max_frame_bytes});
    return flac_header_bytes.data();
}

EMSCRIPTEN_KEEPALIVE size_t web_flac_header_size() { return flac_header_bytes.size(); }

// The VGM log a piece at a time, at web_vgm_data() until the next call:
// the bytes after the header made since the last take, and the header as
// the log stands (whole once the reading is over). Each returns the size.
EMSCRIPTEN_KEEPALIVE size_t web_vgm_take() {
    vgm_bytes = web_reading.vgm->take();
    return vgm_bytes.size();
}

EMSCRIPTEN_KEEPALIVE size_t web_vgm_header() {
    vgm_bytes = web_reading.vgm->header();
    return vgm_bytes.size();
}

EMSCRIPTEN_KEEPALIVE const uint8_t* web_vgm_data() { return vgm_bytes.data(); }

// 1 when the reading was longer than a VGM log can count (27 hours): the
// log ends, complete, at its last write before that.
EMSCRIPTEN_KEEPALIVE int web_vgm_full() { return web_reading.vgm && web_reading.vgm->full() ? 1 : 0; }
}
