// The decoder as a table of byte strings and the UTF-8 each must give, fed
// whole and split at every point, so that a sequence cut between two reads
// decodes as if whole.
#include <string>

#include <gtest/gtest.h>

#include "text/text_decoder.h"

namespace {

// Runs the decoder's whole cycle: start, the bytes in order, then the end. The start clears what
// the previous run left, since the decoder keeps its state between calls. The chunk must be at
// least 1, or the loop would not advance.
std::string decoded(const std::string& bytes, size_t chunk) {
    decoder_start();
    std::string text;
    // One byte can become three, as 0x80 becomes "€", so this holds 64 bytes of input and the
    // slack; a longer row needs a larger buffer. The slack matters because a call can also give
    // bytes held from earlier ones: after E2 and 82 fed singly, "A" brings out "â‚A", six bytes.
    char out[3 * 64 + DECODE_SLACK];
    for (size_t at = 0; at < bytes.size(); at += chunk) {
        // The last chunk may be short: 5 bytes in chunks of 2 go in as 2, 2 and 1.
        const size_t count = bytes.size() - at < chunk ? bytes.size() - at : chunk;
        text.append(out, decode_bytes(bytes.data() + at, static_cast<uint16_t>(count), out));
    }
    // A sequence still incomplete comes out only here, as with the row that ends in E2 82.
    text.append(out, decode_end(out));
    return text;
}

// The bytes are a std::string because the UTF-16 rows hold zero bytes, which need an explicit
// length to get past the first zero.
struct Decoding {
    const char* what;
    std::string bytes;
    std::string text;
};

TEST(TextDecoder, DecodesByteStringsWholeOrSplit) {
    // Many rows begin with C3 A4 because a valid first sequence settles the text as UTF-8, and the
    // invalid bytes after it are then read one by one. Without it, E4 C3 A4 is single-byte
    // throughout and gives "äÃ¤". Literals are split after some escapes because \x would take a
    // following "b" or "c" as another hex digit.
    const Decoding decodings[] = {
        {"ASCII", "Kala ui.", "Kala ui."},
        {"UTF-8", "\xC3\xA4iti, \xC3\x96ljy, \xC3\x85sa", "äiti, Öljy, Åsa"},
        {"a byte order mark is skipped", "\xEF\xBB\xBFKala", "Kala"},
        {"but only at the start", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
        {"four-byte sequences", "\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},
        {"Windows-1252", "\xE4iti, \xD6ljy, \xC5sa", "äiti, Öljy, Åsa"},
        {"Windows-1252 0x80-0x9F", "\x80 \x84 \x85 \x93x\x94 \x96 \x8A\x9A \x9F", "€ „ … “x” – Šš Ÿ"},
        {"Windows-1252's undefined bytes read as spaces",
         "a\x81\x8D\x8F\x90\x9D"
         "b",
         "a     b"},
        {"an invalid first sequence makes the text single-byte", "\xE4\xC3\xA4", "äÃ¤"},
        {"a UTF-8 text reads a stray byte alone", "\xC3\xA4 \xE4 \xC3\xA4", "ä ä ä"},
        {"a cut sequence, each byte alone",
         "\xC3\xA4 \xE2\x82"
         "A",
         "ä â‚A"},
        {"overlong forms are invalid", "\xC3\xA4\xC0\xAF\xE0\x80\xAF", "äÀ¯à€¯"},
        {"surrogates are invalid", "\xC3\xA4\xED\xA0\x80", "äí\xC2\xA0€"},
        {"past U+10FFFF is invalid", "\xC3\xA4\xF4\x90\x80\x80", "äô €€"},
        {"a sequence cut by the text's end", "\xC3\xA4\xE2\x82", "äâ‚"},
        {"C0 controls, DEL and ESC read as spaces",
         "a\x01\x1B[31m\x7F"
         "b",
         "a  [31m b"},
        {"C1 controls in UTF-8 read as spaces",
         "a\xC2\x85\xC2\x9B"
         "b",
         "a  b"},
        {"the zero byte reads as a space", std::string("a\0b", 3), "a b"},
        {"TAB and LF are kept, CR LF is LF", "a\tb\r\nc\n", "a\tb\nc\n"},
        {"a lone CR is a line end, also the last byte", "a\rb\r", "a\nb\n"},
        {"U+2028 ends a line, U+2029 a paragraph",
         "a\xE2\x80\xA8"
         "b\xE2\x80\xA9"
         "c",
         "a\nb\n\nc"},
        {"UTF-16LE, CR LF and all", std::string("\xFF\xFEK\0\xE4\0\r\0\n\0\x20\x20", 12), "K\xC3\xA4\n\xE2\x80\xA0"},
        {"UTF-16BE", std::string("\xFE\xFF\0K\0\xE4\x20\x20", 8), "K\xC3\xA4\xE2\x80\xA0"},
        {"a surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE!\0", 8), "\xF0\x9F\x98\x80!"},
        {"a surrogate without its pair, and an odd last byte",
         std::string("\xFF\xFE\x3D\xD8"
                     "a\0\x00\xDE"
                     "b\0\x3D\xD8"
                     "c",
                     13),
         "\xEF\xBF\xBD"
         "a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a control character in UTF-16", std::string("\xFE\xFF\0a\0\0\0b", 8), "a b"},
        {"FF or FE alone at the start is a letter",
         "\xFF"
         "A\xFE",
         "\xC3\xBF"
         "A\xC3\xBE"},
        {"FF FE later is no mark", "a\xFF\xFE", "a\xC3\xBF\xC3\xBE"},
        {"FF FE after a lead byte is no mark",
         "\xC7\xFF\xFE"
         "a",
         "\xC3\x87\xC3\xBF\xC3\xBE"
         "a"},
        {"a text of FF alone", "\xFF", "\xC3\xBF"},
        {"nothing", "", ""},
    };
    for (const Decoding& decoding : decodings) {
        // Going one past the size gives the empty row its single run, with chunk 1; stopping at
        // the size would skip it. Chunks of 1 cut every sequence at each of its bytes.
        for (size_t chunk = 1; chunk <= decoding.bytes.size() + 1; ++chunk)
            EXPECT_EQ(decoded(decoding.bytes, chunk), decoding.text) << decoding.what << ", chunks of " << chunk;
    }
}

}  // namespace
