// What the page calls: one reading, live or for a file, and the VGM log it
// made.
#include <emscripten.h>

#include <string>

#include "driver/entry.h"
#include "emulator/text_title.h"
#include "platform/web/web_reading.h"

namespace {

std::vector<uint8_t> vgm_bytes;

}  // namespace

extern "C" {

// Runs the program once, over the stored book or, when user_text is 1, the
// page's text. live: paced by the audio clock and echoed; else as fast as it
// goes, with the VGM log kept when log_vgm is 1. Returns the entry's exit
// code.
EMSCRIPTEN_KEEPALIVE int web_read(int user_text, int live, int rate_percent, int log_vgm) {
    web_reading.live = live != 0;
    web_reading.rate_percent = static_cast<uint16_t>(rate_percent);
    if (log_vgm != 0) web_reading.vgm = std::make_unique<VgmEncoder>();
    web_reading.card.set_register_listener([](uint64_t clock_ns, uint8_t reg, uint8_t value) {
        web_reading.writes.push_back(static_cast<uint32_t>(EmulatedCard::sample_at(clock_ns)));
        web_reading.writes.push_back(reg | value << 8);
        if (web_reading.vgm) web_reading.vgm->register_written(clock_ns, reg, value);
    });
    const int code = fm_lukija_entry(user_text != 0 ? USER_TEXT : STORED_BOOK).exit_code;
    hand_over();
    if (web_reading.vgm) {
        web_reading.vgm->finish(web_reading.card.clock_ns(),
                                user_text != 0 ? text_title(web_reading.text_head) : text_title(stored_book()));
        vgm_bytes = web_reading.vgm->header();
        const std::vector<uint8_t> body = web_reading.vgm->take();
        vgm_bytes.insert(vgm_bytes.end(), body.begin(), body.end());
    }
    return code;
}

EMSCRIPTEN_KEEPALIVE const uint8_t* web_vgm_data() { return vgm_bytes.data(); }

EMSCRIPTEN_KEEPALIVE size_t web_vgm_size() { return vgm_bytes.size(); }
}
