#include <string>

#include <gtest/gtest.h>

#include "emulator/text_title.h"

namespace {

// What a title keeps of its line, whatever the text's encoding and
// whatever a line may carry that a terminal showing the tags would act on.
TEST(TextTitle, IsTheFirstLineDecodedWithoutControls) {
    using namespace std::string_literals;
    const struct {
        const char* what;
        std::string head;
        std::string title;
    } cases[] = {
        {"UTF-8", "H\xC3\xA4m\xC3\xA4r\xC3\xA4 \xE2\x82\xAC\nloput", "H\xE4m\xE4r\xE4"},
        {"its byte order mark, empty lines first", "\xEF\xBB\xBF\n\r\nKuu\r\n", "Kuu"},
        {"single bytes", "P\xE4iv\xE4 \x96 y\xF6\n", "P\xE4iv\xE4  y\xF6"},
        {"UTF-16LE", "\xFF\xFEK\0u\0u\0 \0j\0a\0 \0y\0\xF6\0\n\0x\0"s, "Kuu ja y\xF6"},
        {"UTF-16BE, a surrogate pair", "\xFE\xFF\0K\xD8\x3D\xDE\x00\0u\0\n"s, "Ku"},
        {"a lone surrogate",
         "\xFF\xFE"
         "K\0\x00\xDCu\0"s,
         "Ku"},
        {"OSC 52, to the clipboard", "Otsikko\x1B]52;c;ZWNobyBoaQ==\x07 loppu\n", "Otsikko loppu"},
        {"OSC ended by ST", "A\x1B]0;ikkuna\x1B\\B", "AB"},
        {"CSI", "\x1B[2J\x1B[1;31mPunainen\x1B[0m", "Punainen"},
        {"C1 CSI in UTF-8",
         "A\xC2\x9B"
         "2JB",
         "AB"},
        {"a charset escape", "A\x1B(BB", "AB"},
        {"controls, a tab", "A\x01\x7F\tB\b\r", "A B"},
    };
    for (const auto& c : cases) EXPECT_EQ(text_title(c.head), c.title) << c.what;
}

}  // namespace
