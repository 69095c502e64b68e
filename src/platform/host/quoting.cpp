/*
 * Turns a name or value into text that a terminal can show without acting on it. Both entry points
 * lead to quoted, except that quoted_name first asks plain whether the name can stand bare. Both
 * walk the bytes with printable_length, whose 0 marks a byte to be escaped alone, so bad input
 * still advances.
 */
#include "platform/host/quoting.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The length of the printable UTF-8 character at text[at], or 0: a control
// character (C0, DEL, C1) or a byte that begins no valid sequence.
size_t printable_length(const std::string& text, size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
    const size_t length = lead >= 0xC2 && lead < 0xE0   ? 2
                          : lead >= 0xE0 && lead < 0xF0 ? 3
                          : lead >= 0xF0 && lead < 0xF5 ? 4
                                                        : 0;
    if (length == 0 || at + length > text.size()) return 0;
    // Keeps the lead byte's payload: five bits for length 2, four for 3, three for 4.
    uint32_t code = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3F);
    }
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as E0 80 80, which decodes to 0, below 0x800, and surrogates.
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return 0;
    // U+0080 to U+009F are valid but control characters: C2 9B gives 0x9B, hence 0.
    return code >= 0xA0 ? length : 0;
}

std::string escaped(unsigned char byte) {
    const char* const named = "\a\b\f\n\r\t\v";
    const char* const letters = "abfnrtv";
    // strchr would match a zero byte to the string's terminator, so zero goes to octal, as \000.
    const char* found = byte != 0 ? std::strchr(named, byte) : nullptr;
    if (found != nullptr) return std::string("\\") + letters[found - named];
    char octal[8];
    std::snprintf(octal, sizeof octal, "\\%03o", byte);
    return octal;
}

// A text between single quotes; an escape closes them and opens them again
// after it, but for one at the end.
std::string quoted(const std::string& text) {
    // a, newline, b becomes 'a'$'\n''b': reopened says the last escape's quote is closed and no
    // plain piece has begun.
    std::string out = "'";
    bool reopened = false;
    for (size_t at = 0; at < text.size();) {
        const size_t length = printable_length(text, at);
        if (length == 0 && text[at] != '\'') {
            out += reopened ? "$'" : "'$'";
            out += escaped(static_cast<unsigned char>(text[at++]));
            out += '\'';
            reopened = true;
            continue;
        }
        if (reopened) out += '\'';
        reopened = false;
        if (text[at] == '\'') {
            out += "'\\''";
            ++at;
        } else {
            out.append(text, at, length);
            at += length;
        }
    }
    return reopened ? out : out + "'";
}

bool plain(const std::string& name) {
    if (name.empty()) return false;
    for (size_t at = 0; at < name.size();) {
        const unsigned char c = static_cast<unsigned char>(name[at]);
        if (c >= 0x80) {
            const size_t length = printable_length(name, at);
            if (length == 0) return false;
            at += length;
            continue;
        }
        // strchr finds the terminator for a zero byte too, hence the last test.
        if (!(std::isalnum(c) || std::strchr("%+,-./:=@_^", c) != nullptr) || c == 0) return false;
        ++at;
    }
    return true;
}

}  // namespace

std::string quoted_name(const std::string& name) { return plain(name) ? name : quoted(name); }

std::string quoted_value(const std::string& value) { return quoted(value); }
