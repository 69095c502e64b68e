// sentence_lines_put over any bytes as one sentence, of prose (first byte
// even) or of a verse: every line handed to the line speaker holds at most
// 1023 characters of letters, spaces and marks, the ASCII letters come out
// all and in order, and each line but the last ends at a word end, or is a
// word longer than a line cut where the line is full (a verse's leading
// space before it is no word end).
#include <cstdint>
#include <string>
#include <vector>

#include "driver/core_state.h"
#include "fuzz_input.h"
#include "text/sentence_lines.h"

namespace {

std::vector<std::string> handed;

void collect(const char* display_text) { handed.emplace_back(display_text); }

std::string ascii_letters(const std::string& text) {
    std::string letters;
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letters += c;
    return letters;
}

bool is_display_byte(char c) {
    const uint8_t byte = uint8_t(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || byte == 0x84 || byte == 0x94 || byte == 0x8E ||
           byte == 0x99 || std::string(" .,:;-?!").find(c) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 8192) return 0;
    reset_core_state();
    handed.clear();
    line_speaker = collect;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (char& c : text)
        if (c == '\n') c = ' ';
    sentence_lines_begin(data[0] % 2 == 0 ? LINE_PER_SENTENCE : LINE_PER_VERSE);
    sentence_lines_put(text.data(), uint16_t(text.size()));
    sentence_lines_end(false);

    std::string letters;
    for (size_t i = 0; i < handed.size(); ++i) {
        const std::string& line = handed[i];
        check(line.size() <= SPOKEN_LINE_MAX, "a line fits the line speaker");
        for (char c : line) check(is_display_byte(c) && c != 0, "only letters, spaces and marks pass the door");
        if (i + 1 < handed.size())
            check(line.back() == ' ' || (line.size() == SPOKEN_LINE_MAX && line.find(' ', 1) == std::string::npos),
                  "a line is cut at a word end, or is an over-long word");
        letters += ascii_letters(line);
    }
    check(letters == ascii_letters(text), "every letter comes out, in order");
    return 0;
}
