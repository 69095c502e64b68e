// The user's text into lines: each line cut between two characters where its
// buffer is full, whatever the length of the character at the cut. The cuts
// are worked out here from each character's plain bytes, written by hand.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording/recording_platform.h"
#include "text/line_input.h"

namespace {

// The lines of text read into a buffer of exactly capacity bytes, so that a
// byte written past it is a fault the sanitizer names.
std::vector<std::string> lines_of(const std::string& text, uint16_t capacity) {
    reset_recording();
    recording.text = text;
    line_input_start();
    std::vector<std::string> lines;
    for (;;) {
        std::vector<char> line(capacity);
        const uint16_t length = read_text_line(line.data(), capacity);
        if (length == 0) break;
        EXPECT_EQ(line[length], 0);
        lines.emplace_back(line.data(), length);
    }
    return lines;
}

// The characters' plain forms, a line after another: as many as fit in
// capacity - 1 bytes, a line feed ending its line.
std::vector<std::string> cut_lines(const std::vector<std::string>& characters, uint16_t capacity) {
    std::vector<std::string> lines(1);
    for (const std::string& c : characters) {
        if (lines.back().size() + c.size() > capacity - 1u) lines.emplace_back();
        lines.back() += c;
        if (c == "\n") lines.emplace_back();
    }
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

TEST(LineInput, ALineIsCutBetweenCharactersOfEveryLength) {
    const struct {
        const char* written;
        const char* plain;
    } letters[] = {
        {"a", "a"},
        {"\xC3\xA4", "\xC3\xA4"},          // ä, its own plain form
        {"\xC3\x96", "\xC3\x96"},          // Ö
        {"\xC3\xA9", "e"},                 // é
        {"\xC3\x9F", "ss"},                // ß
        {"\xE2\x80\xA6", "..."},           // …
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},  // €, a symbol of the word tables
        {"\xF0\x9F\x99\x82", ""},          // an emoji, left out
    };
    for (const uint16_t capacity : {8, 9, 1024}) {
        for (const auto& letter : letters) {
            for (uint16_t lead = 0; lead <= capacity; ++lead) {
                std::string text(lead, 'a');
                std::vector<std::string> characters(lead, "a");
                for (int i = 0; i < capacity; ++i) {
                    text += letter.written;
                    if (*letter.plain != 0) characters.push_back(letter.plain);
                }
                text += "\n";
                characters.push_back("\n");
                ASSERT_EQ(lines_of(text, capacity), cut_lines(characters, capacity))
                    << capacity << " bytes, " << lead << " a and " << letter.written;
            }
        }
    }
}

}  // namespace
