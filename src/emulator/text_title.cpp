#include "emulator/text_title.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const size_t TITLE_HEAD_BYTES = 1024;
const uint32_t LINE_FEED = 0x0A;
const uint32_t ESCAPE = 0x1B;
const uint32_t BELL = 0x07;
const uint32_t REPLACEMENT = 0xFFFD;

// The head's code points, decoded as the reading decodes its text: UTF-16
// after its byte order mark, surrogate pairs joined; else UTF-8 (its mark
// skipped) as long as it is valid, or the bytes as Latin-1 when it is not.
std::vector<uint32_t> code_points(const std::string& head) {
    std::vector<uint32_t> points;
    const auto byte = [&head](size_t at) { return static_cast<unsigned char>(head[at]); };
    const bool little = head.compare(0, 2, "\xFF\xFE") == 0;
    if (little || head.compare(0, 2, "\xFE\xFF") == 0) {
        uint32_t high = 0;  // a high surrogate waiting for its low one
        for (size_t at = 2; at + 1 < head.size(); at += 2) {
            const uint32_t unit = little ? byte(at) | byte(at + 1) << 8 : byte(at) << 8 | byte(at + 1);
            const bool low = unit >= 0xDC00 && unit < 0xE000;
            if (high != 0 && !low) points.push_back(REPLACEMENT);
            if (unit >= 0xD800 && unit < 0xDC00)
                high = unit;
            else if (low)
                points.push_back(high != 0 ? 0x10000 + ((high - 0xD800) << 10 | (unit - 0xDC00)) : REPLACEMENT);
            else
                points.push_back(unit);
            if (!(unit >= 0xD800 && unit < 0xDC00)) high = 0;
        }
        return points;
    }
    for (size_t at = head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0; at < head.size();) {
        const unsigned char lead = byte(at);
        const size_t length = lead < 0x80                   ? 1
                              : lead >= 0xC2 && lead < 0xE0 ? 2
                              : lead >= 0xE0 && lead < 0xF0 ? 3
                              : lead >= 0xF0 && lead < 0xF5 ? 4
                                                            : 0;
        // The head may end inside a sequence, far past the title line.
        if (length != 0 && at + length > head.size()) break;
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length && code != REPLACEMENT; ++k)
            code = (byte(at + k) & 0xC0) == 0x80 ? code << 6 | (byte(at + k) & 0x3F) : REPLACEMENT;
        if (length == 0 || code == REPLACEMENT) {
            points.assign(head.begin(), head.end());
            for (uint32_t& point : points) point &= 0xFF;
            return points;
        }
        points.push_back(code);
        at += length;
    }
    return points;
}

bool control(uint32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Where the terminal sequence that begins at points[at] ends: a CSI at its
// final byte, an OSC, DCS, SOS, PM or APC string at its BEL or string
// terminator, any other escape at the character after it. Shown by a
// viewer of the tags, these would move its cursor or, OSC 52, write to the
// clipboard.
size_t sequence_end(const std::vector<uint32_t>& points, size_t at, size_t end) {
    uint32_t kind = points[at++];
    if (kind == ESCAPE) {
        // ESC, its intermediate bytes and its final one; ESC [ is CSI
        // (0x9B), ESC ] is OSC (0x9D), and so on.
        while (at < end && points[at] >= 0x20 && points[at] < 0x30) ++at;
        if (at == end) return end;
        kind = points[at++];
        if (kind < 0x40 || kind >= 0x60) return at;
        kind += 0x40;
    }
    if (kind == 0x9B) {
        while (at < end && !(points[at] >= 0x40 && points[at] <= 0x7E)) ++at;
        return at < end ? at + 1 : end;
    }
    if (kind == 0x90 || kind == 0x98 || kind == 0x9D || kind == 0x9E || kind == 0x9F) {
        while (at < end && points[at] != BELL && points[at] != 0x9C &&
               !(points[at] == ESCAPE && at + 1 < end && points[at + 1] == '\\'))
            ++at;
        return at < end ? at + (points[at] == ESCAPE ? 2 : 1) : end;
    }
    return at;
}

}  // namespace

void keep_title_head(std::string& head, const char* bytes, size_t count) {
    if (head.size() < TITLE_HEAD_BYTES) head.append(bytes, std::min(count, TITLE_HEAD_BYTES - head.size()));
}

std::string text_title(const std::string& head) {
    const std::vector<uint32_t> points = code_points(head);
    size_t start = 0;
    while (start < points.size() &&
           (points[start] == LINE_FEED ||
            (points[start] == '\r' && start + 1 < points.size() && points[start + 1] == LINE_FEED)))
        ++start;
    size_t end = start;
    while (end < points.size() && points[end] != LINE_FEED) ++end;
    std::string line;
    for (size_t at = start; at < end; ++at) {
        const uint32_t c = points[at];
        if (c == ESCAPE || c == 0x90 || c == 0x98 || (c >= 0x9B && c <= 0x9F)) {
            at = sequence_end(points, at, end) - 1;
        } else if (c == '\t') {
            line += ' ';
        } else if (!control(c) && c <= 0xFF) {
            line += static_cast<char>(c);
        }
    }
    line.erase(line.find_last_not_of(' ') + 1);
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
