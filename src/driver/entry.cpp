#include "driver/entry.h"

#include "data/embedded_text.h"
#include "driver/blaster.h"
#include "driver/reading_loop.h"
#include "opl/opl_chip.h"
#include "seam/platform.h"

EntryResult fm_lukija_entry(TextSource source) {
    read_blaster_settings();
    if (opl_detect(blaster_port) == 0) {
        stdout_print(status_text);
        stdout_print("\n");
        return {-1, status_text};
    }
    opl_reset();
    run_reading_loop(source);
    // A key can stop the reading inside a long vowel, whose note is still on.
    opl_reset();
    return {0, nullptr};
}

const char* stored_book() { return EmbeddedText; }
