// One reading in the browser: the emulated card the core's port operations
// reach, the waits that move its clock, and what is handed to the page. Each
// reading runs in a fresh instance of this module, as a program runs in a
// process of its own, so the core's globals start as they do in a program.
#ifndef FM_LUKIJA_WEB_READING_H
#define FM_LUKIJA_WEB_READING_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "emulator/emulated_card.h"
#include "emulator/speaking_rate.h"
#include "emulator/vgm_encoder.h"

struct WebReading {
    EmulatedCard card;
    // Live: each wait suspends until the audio clock has caught up. Else the
    // reading runs as fast as it can, for a file.
    bool live = false;
    uint16_t rate_percent = NORMAL_RATE_PERCENT;
    // The rate the page asked for while reading, taken up at the next line.
    uint16_t next_rate_percent = NORMAL_RATE_PERCENT;
    uint32_t printed = 0;  // bytes written to standard output
    // The waits the core has asked for, unscaled: the recording platform's
    // clock, by which speak-trace's --key-at counts.
    uint32_t waited_ms = 0;
    // Register writes not yet handed to the page: the sample each lands on,
    // counted from handed_sample, then reg | value << 8. The page's count
    // of samples is a double, which 32 bits would wrap after 24 hours;
    // writes within one wait lie within a 32-bit span of its start.
    std::vector<uint32_t> writes;
    uint64_t handed_sample = 0;       // the card's clock at the last hand-over
    std::unique_ptr<VgmEncoder> vgm;  // when the page asks for the log
    std::string text_head;            // the user's text's first bytes, for the log's title
};

extern WebReading web_reading;

// Hands the writes so far and the card's clock to the page.
void hand_over();

#endif
