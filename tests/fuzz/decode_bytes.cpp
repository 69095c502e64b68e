// decode_bytes over any bytes, handed over in chunks of the size the first
// byte gives: what comes out is valid UTF-8 with no control character but
// TAB and LF, holds every ASCII letter of the input in order (of its code
// units, after a UTF-16 byte order mark), stays within its bound, and is the
// same as when the bytes come in one piece.
#include <cstdint>
#include <string>

#include "driver/core_state.h"
#include "fuzz_input.h"
#include "text/text_decoder.h"

namespace {

const size_t CHUNK_MAX = 256;

std::string decoded(const uint8_t* bytes, size_t size, size_t chunk) {
    decoder_start();
    std::string text;
    char out[3 * CHUNK_MAX + DECODE_SLACK];
    for (size_t at = 0; at < size; at += chunk) {
        const size_t count = size - at < chunk ? size - at : chunk;
        const uint16_t length = decode_bytes(reinterpret_cast<const char*>(bytes + at), uint16_t(count), out);
        check(length <= 3 * count + DECODE_SLACK, "a chunk's output stays within its bound");
        text.append(out, length);
    }
    const uint16_t length = decode_end(out);
    check(length <= DECODE_SLACK, "the end's output stays within its bound");
    return text.append(out, length);
}

// Well-formed UTF-8 (no overlong form, surrogate or code point past
// U+10FFFF), and no C0, DEL or C1 control but TAB and LF.
bool is_clean_utf8(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const uint8_t lead = uint8_t(text[at]);
        size_t size = lead < 0x80                   ? 1
                      : lead >= 0xC2 && lead < 0xE0 ? 2
                      : lead >= 0xE0 && lead < 0xF0 ? 3
                      : lead >= 0xF0 && lead < 0xF5 ? 4
                                                    : 0;
        if (size == 0 || at + size > text.size()) return false;
        uint32_t code_point = size == 1 ? lead : lead & (0x7Fu >> size);
        for (size_t i = 1; i < size; ++i) {
            const uint8_t next = uint8_t(text[at + i]);
            if ((next & 0xC0) != 0x80) return false;
            code_point = code_point << 6 | (next & 0x3Fu);
        }
        const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code_point < smallest[size] || (code_point >= 0xD800 && code_point < 0xE000) || code_point > 0x10FFFF)
            return false;
        if ((code_point < 0x20 && code_point != '\t' && code_point != '\n') ||
            (code_point >= 0x7F && code_point < 0xA0))
            return false;
        at += size;
    }
    return true;
}

std::string ascii_letters(const std::string& text) {
    std::string letters;
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letters += c;
    return letters;
}

// The ASCII letters of the text: of its bytes, or after the byte order mark
// of UTF-16 (FF FE little-endian, FE FF big-endian) of its code units.
std::string letters_of_input(const std::string& bytes) {
    const bool little = bytes.compare(0, 2, "\xFF\xFE") == 0;
    if (!little && bytes.compare(0, 2, "\xFE\xFF") != 0) return ascii_letters(bytes);
    std::string units;
    for (size_t at = 2; at + 1 < bytes.size(); at += 2) {
        const char low = bytes[little ? at : at + 1];
        if (bytes[little ? at + 1 : at] == 0) units += low;
    }
    return ascii_letters(units);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    reset_core_state();
    const size_t chunk = data[0] % CHUNK_MAX + 1;
    const std::string text = decoded(data + 1, size - 1, chunk);
    check(is_clean_utf8(text), "the output is clean UTF-8");
    check(ascii_letters(text) == letters_of_input(std::string(reinterpret_cast<const char*>(data + 1), size - 1)),
          "every ASCII letter comes out, in order");
    check(text == decoded(data + 1, size - 1, CHUNK_MAX), "a text split into chunks decodes as if whole");
    return 0;
}
