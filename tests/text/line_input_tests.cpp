// The line input at the line's limit: a letter of every UTF-8 length, and
// plain forms of one and two bytes, where the buffer of 1024 bytes fills.
// The buffer is the heap's, exactly that size, so that AddressSanitizer
// sees a byte written past it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver/reading_loop.h"
#include "platform/recording/recording_platform.h"
#include "text/line_input.h"

namespace {

// The lines of text, read into buffers of capacity bytes, each checked
// against the buffer's end, joined again.
std::string read_lines(const std::string& text, uint16_t capacity) {
    reset_recording();
    recording.text = text;
    line_input_start();
    std::string joined;
    for (;;) {
        std::vector<char> line(capacity);
        const uint16_t length = read_text_line(line.data(), capacity);
        EXPECT_LT(length, capacity);
        EXPECT_EQ(line[length], 0);
        if (length == 0) return joined;
        joined.append(line.data(), length);
    }
}

TEST(LineInput, ALetterOfAnyLengthAtTheLimitKeepsToTheBuffer) {
    const char* const letters[] = {
        "a",                 // ASCII
        "\xC3\xA4",          // ä: its own plain form, in the run of plain bytes
        "\xC3\xA9",          // é: e
        "\xC3\x9F",          // ß: ss, two plain bytes
        "\xE2\x82\xAC",      // €: three bytes
        "\xF0\x9F\x90\x9F",  // a fish, four bytes: passed over
    };
    for (const char* letter : letters) {
        for (int before = TEXT_BUFFER_SIZE - 6; before < TEXT_BUFFER_SIZE + 2; ++before) {
            const std::string text = std::string(before, 'a') + letter + letter + "\n";
            EXPECT_EQ(read_lines(text, TEXT_BUFFER_SIZE), read_lines(text, 4 * TEXT_BUFFER_SIZE))
                << letter << " after " << before;
        }
    }
}

}  // namespace
