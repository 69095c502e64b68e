/*
 * Runs the real reading loop over a given text and catches its lines. spoken_lines_of loads the
 * recording, points line_speaker at collect and runs the loop; collect adds each line to the
 * shared collected, which is emptied before every run.
 */
#include "support/user_text.h"

#include "driver/reading_loop.h"
#include "platform/recording/recording_platform.h"
#include "text/sentence_lines.h"

namespace {

std::vector<std::string> collected;

void collect(const char* display_text) {
    std::string line;
    for (const char* c = display_text; *c != 0; ++c) {
        // Where char is signed, 0x84 would be negative without the cast and match no case.
        switch (static_cast<unsigned char>(*c)) {
        case 0x84:
            line += "ä";
            break;
        case 0x94:
            line += "ö";
            break;
        case 0x8E:
            line += "Ä";
            break;
        case 0x99:
            line += "Ö";
            break;
        default:
            line += *c;
        }
    }
    collected.push_back(line);
}

}  // namespace

std::vector<std::string> spoken_lines_of(const std::string& text, size_t chunk) {
    reset_recording();
    recording.text = text;
    recording.text_chunk = chunk;
    collected.clear();
    line_speaker = collect;
    run_reading_loop(USER_TEXT);
    return collected;
}

std::string spoken_text_of(const std::string& text, size_t chunk) {
    std::string joined;
    for (const std::string& line : spoken_lines_of(text, chunk)) joined += line + "\n";
    return joined;
}
