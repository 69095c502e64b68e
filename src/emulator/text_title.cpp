/*
 * Cuts a title out of the head of a text. keep_title_head gathers the head over successive reads,
 * and text_title skips the byte order mark and empty lines, then converts the first line left.
 * Titles leave it in Latin-1, which utf8_of_latin1 turns back into UTF-8.
 */
#include "emulator/text_title.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

const size_t TITLE_HEAD_BYTES = 1024;
const char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";

// The code points of a valid UTF-8 text up to U+00FF, or the text as it is,
// as Latin-1, when it is no valid UTF-8.
std::string latin1_of(const std::string& text) {
    std::string latin1;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 upwards would pass U+10FFFF.
        const size_t length = lead < 0x80                   ? 1
                              : lead >= 0xC2 && lead < 0xE0 ? 2
                              : lead >= 0xE0 && lead < 0xF0 ? 3
                              : lead >= 0xF0 && lead < 0xF5 ? 4
                                                            : 0;
        if (length == 0 || i + length > text.size()) return text;
        // The mask keeps the lead byte's payload bits: for C3 A9, 0xC3 & 0x1F is 3, then 3 << 6 |
        // 0x29 is 0xE9.
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return text;
            code = code << 6 | (next & 0x3F);
        }
        if (code <= 0xFF) latin1 += static_cast<char>(code);
        i += length;
    }
    return latin1;
}

}  // namespace

void keep_title_head(std::string& head, const char* bytes, size_t count) {
    if (head.size() < TITLE_HEAD_BYTES) head.append(bytes, std::min(count, TITLE_HEAD_BYTES - head.size()));
}

std::string text_title(const std::string& head) {
    size_t start = head.compare(0, 3, BYTE_ORDER_MARK) == 0 ? 3 : 0;
    for (;;) {
        if (head.compare(start, 1, "\n") == 0)
            start += 1;
        else if (head.compare(start, 2, "\r\n") == 0)
            start += 2;
        else
            break;
    }
    // Without a line feed, find gives npos and substr takes the rest of the head.
    std::string line = latin1_of(head.substr(start, head.find('\n', start) - start));
    // On a line of nothing but blanks, npos + 1 wraps to 0 and the whole line is erased, leaving
    // an empty title.
    line.erase(line.find_last_not_of(" \t\r") + 1);
    return line;
}

std::string text_title(const char* text) { return text_title(std::string(text, ::strnlen(text, TITLE_HEAD_BYTES))); }

std::string utf8_of_latin1(const std::string& latin1) {
    std::string utf8;
    for (const unsigned char c : latin1) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            utf8 += static_cast<char>(0xC0 | c >> 6);
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}
