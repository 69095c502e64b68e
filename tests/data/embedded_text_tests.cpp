/*
 * Checks the embedded text twice: first as raw bytes, then as lines whose first character tells
 * what they are. An empty line closes a chapter, a tab opens one, a digit opens a verse and a
 * letter carries the verse on. The second test walks the lines once, and its chapter and verse
 * counters build the heading or label expected next.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/embedded_text.h"

namespace {

std::vector<std::string> stored_lines() {
    // The size counts the closing zero, which is left out here.
    const std::string text(EmbeddedText, EMBEDDED_TEXT_SIZE - 1);
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        // Without a line feed the rest of the text is the last line, and the loop must stop before
        // npos + 1 wraps start round to 0. A text that ends in a line feed adds no empty line at
        // its end.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Taking unsigned char lets the Latin-1 letters above 0x7F compare as positive values where plain
// char is signed.
bool is_letter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == 0xE4 || c == 0xF6 || c == 0xC4;
}

TEST(EmbeddedText, IsOneZeroTerminatedLatin1BlockWithLfLineEnds) {
    // Guards the index EMBEDDED_TEXT_SIZE - 2 below.
    ASSERT_GT(EMBEDDED_TEXT_SIZE, 1u);
    EXPECT_EQ(std::strlen(EmbeddedText), EMBEDDED_TEXT_SIZE - 1);  // no zero byte inside
    EXPECT_EQ(EmbeddedText[EMBEDDED_TEXT_SIZE - 2], '\n');         // the last line ends too
    for (size_t i = 0; i + 1 < EMBEDDED_TEXT_SIZE; ++i) {
        const unsigned char c = EmbeddedText[i];
        // strchr also finds the string's own closing zero, so a zero byte would pass here; the
        // strlen check above is what rules it out.
        const bool allowed = is_letter(c) || (c >= '0' && c <= '9') || std::strchr(" ,.:;?!-\"\n\t", c) != nullptr;
        EXPECT_TRUE(allowed) << "byte 0x" << std::hex << int(c) << " at " << std::dec << i;
    }
}

TEST(EmbeddedText, IsTheBookOfJonahInChaptersAndVerses) {
    const std::vector<std::string> lines = stored_lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "JOONA");
    EXPECT_EQ(lines[1], "");

    const std::vector<int> verses_per_chapter = {16, 11, 10, 11};
    int chapter = 0;
    int verse = 0;
    size_t verse_length = 0;
    size_t longest_verse = 0;
    for (size_t n = 2; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        const std::string where = "line " + std::to_string(n + 1) + ": " + line;
        EXPECT_LE(line.size(), 72u) << where;
        EXPECT_EQ(line.find('\t', 1), std::string::npos) << where;
        EXPECT_EQ(line.find("  "), std::string::npos) << where;
        EXPECT_NE(line.back(), ' ') << where;

        if (line.empty()) {
            // Between two chapters only.
            EXPECT_EQ(verse, chapter > 0 ? verses_per_chapter[chapter - 1] : -1) << where;
            // at() throws if the empty line is the last one, which fails the test instead of
            // reading past the lines.
            EXPECT_EQ(lines.at(n + 1), "\t" + std::to_string(chapter + 1) + " Luku") << where;
        } else if (line[0] == '\t') {
            EXPECT_EQ(line, "\t" + std::to_string(++chapter) + " Luku") << where;
            EXPECT_TRUE(n == 2 || lines[n - 1].empty()) << where;
            verse = 0;
        } else if (line[0] >= '0' && line[0] <= '9') {
            // The count goes up before the label is built, so the first verse of chapter 2 must
            // begin with "2:1 " and a skipped or repeated number shows at once.
            const std::string label = std::to_string(chapter) + ":" + std::to_string(++verse) + " ";
            EXPECT_EQ(line.substr(0, label.size()), label) << where;
            // Stops the test here, as the next check reads the character behind the label.
            ASSERT_GT(line.size(), label.size()) << where;
            EXPECT_TRUE(is_letter(line[label.size()]) || line[label.size()] == '"') << where;
            EXPECT_EQ(line.find_first_of("0123456789", label.size()), std::string::npos) << where;
            verse_length = line.size() - label.size();
        } else {
            EXPECT_TRUE(is_letter(line[0])) << "a continuation line begins with a letter; " << where;
            EXPECT_EQ(line.find_first_of("0123456789"), std::string::npos) << where;
            EXPECT_GT(verse, 0) << where;
            // The 1 is the space that joins two lines: a verse of 60 characters carried on by a
            // line of 40 counts 101.
            verse_length += 1 + line.size();
        }
        longest_verse = std::max(longest_verse, verse_length);
    }
    EXPECT_EQ(chapter, 4);
    // No empty line follows the last chapter, so its verses are counted here.
    EXPECT_EQ(verse, verses_per_chapter.back());
    EXPECT_LE(longest_verse, 1023u);  // fits verse_text as assembled
}

}  // namespace
