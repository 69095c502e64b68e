// read_ssml over documents made of any text and any of the tags screen
// readers and browsers send, open, closed, empty or left open, with any
// attribute values: no tag is ever read as text, and no pause is longer than
// the reader allows. Then over the bytes as they are, which must not crash.
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "platform/host/ssml.h"

namespace {

const char* const NAMES[] = {"speak", "p",    "s",        "break", "prosody", "say-as",
                             "sub",   "mark", "emphasis", "voice", "audio",   "x:y"};
const char* const ATTRIBUTES[] = {"time", "strength", "rate", "volume", "interpret-as", "format", "alias", "name"};
const uint32_t LONGEST_PAUSE_MS = 4000000000u;

// Bytes below 0x20 are tags, chosen by the byte and the next; the rest text
// with no '<' or '&', and attribute values with no quote.
std::string document_of(const uint8_t* data, size_t size) {
    std::string document;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t byte = data[i];
        if (byte >= 0x20) {
            if (byte != '<' && byte != '&') document += static_cast<char>(byte);
            continue;
        }
        const char* name = NAMES[byte % (sizeof NAMES / sizeof NAMES[0])];
        if (byte & 0x10) {
            document += std::string("</") + name + ">";
            continue;
        }
        document += std::string("<") + name;
        if (i + 1 < size) {
            const uint8_t choice = data[++i];
            std::string value;
            while (i + 1 < size && data[i + 1] >= 0x20 && value.size() < 8) {
                const char c = static_cast<char>(data[++i]);
                if (c != '"' && c != '<' && c != '&') value += c;
            }
            document += std::string(" ") + ATTRIBUTES[choice % (sizeof ATTRIBUTES / sizeof ATTRIBUTES[0])] + "=\"" +
                        value + "\"";
        }
        document += byte & 0x08 ? "/>" : ">";
    }
    return document;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const SsmlPiece& piece : read_ssml(document_of(data, size))) {
        if (piece.kind == SsmlPiece::Kind::text) check(piece.text.find('<') == std::string::npos, "no tag is read");
        check(piece.pause_ms <= LONGEST_PAUSE_MS, "a pause within its bound");
    }
    read_ssml(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
