// text_title over any first bytes of a text: the title is Latin-1 with no
// control character (nothing a terminal showing a tag would act on), no
// longer than the line it comes from, without blanks at its end, and its
// own title again once written as UTF-8.
#include <cstdint>
#include <string>

#include "emulator/text_title.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string head(reinterpret_cast<const char*>(data), size);
    const std::string title = text_title(head);
    for (const unsigned char c : title) check(c >= 0x20 && !(c >= 0x7F && c < 0xA0), "no control character");
    check(title.size() <= head.size(), "no longer than the head");
    check(title.empty() || title.back() != ' ', "no blank at the end");
    check(text_title(utf8_of_latin1(title) + "\n") == title, "the title's own title is itself");
    return 0;
}
