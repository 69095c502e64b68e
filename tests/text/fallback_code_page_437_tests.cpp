// The DOS build's fallback: a text that is not UTF-8 read as code page 437,
// as DOS editors wrote it. A program of its own, since it links
// fallback_code_page_437.cpp in place of the other builds' Windows-1252.
#include <string>

#include <gtest/gtest.h>

#include "text/text_decoder.h"

namespace {

std::string decoded(const std::string& bytes) {
    decoder_start();
    char out[3 * 64 + DECODE_SLACK];
    std::string text(out, decode_bytes(bytes.data(), static_cast<uint16_t>(bytes.size()), out));
    return text + std::string(out, decode_end(out));
}

TEST(CodePage437, ReadsADosTextsLettersAndSigns) {
    EXPECT_EQ(decoded("\x84iti, \x94ljy, \x8E\x99, \x8F"
                      "sa, \x81"
                      "ber, caf\x82, Stra\xE1"
                      "e"),
              "äiti, öljy, ÄÖ, Åsa, über, café, Straße");
    EXPECT_EQ(decoded("\xC9\xCD\xBB \xB3 \xF8"
                      "C \xE6 \xFD \xAB"),
              "╔═╗ │ °C µ ² ½");
    EXPECT_EQ(decoded("a\xFF"
                      "b"),
              "a\xC2\xA0"
              "b");  // 0xFF is the no-break space
    // A valid UTF-8 sequence first still makes the text UTF-8.
    EXPECT_EQ(decoded("\xC3\xA4 \x84"), "ä ä");
}

}  // namespace
