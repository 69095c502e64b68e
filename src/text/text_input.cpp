#include "text/text_input.h"

#include <cstddef>

#include "platform/platform.h"
#include "text/plain_text.h"
#include "text/text_decoder.h"
#include "text/utf8.h"

bool text_line_cut = false;

namespace {

char chunk[TEXT_CHUNK_SIZE];
char decoded[3 * TEXT_CHUNK_SIZE + DECODE_SLACK];
uint16_t decoded_length = 0;
uint16_t decoded_at = 0;
bool text_ended = false;

// The bytes of the characters that are their own plain forms: ASCII but LF,
// and ä ö Ä Ö, C3 and its continuation byte 84, 96, A4 or B6. The decoder's
// text is valid UTF-8, so such a continuation byte in a run always follows
// its C3; only a C3 at a run's end may be another letter's.
struct ByteSet {
    bool members[0x100];
};

constexpr ByteSet plain_bytes() {
    ByteSet set{};
    for (uint16_t c = 0; c < 0x80; ++c) set.members[c] = c != '\n';
    set.members[0xC3] = set.members[0x84] = set.members[0x96] = set.members[0xA4] = set.members[0xB6] = true;
    return set;
}

constexpr ByteSet PLAIN_BYTES = plain_bytes();

// Decodes the next chunk; false once the text has ended and all of it has
// been taken.
bool refill() {
    decoded_at = 0;
    decoded_length = 0;
    while (decoded_length == 0) {
        if (text_ended) return false;
        const size_t count = text_read(chunk, TEXT_CHUNK_SIZE);
        if (count == 0) {
            text_ended = true;
            decoded_length = decode_end(decoded);
        } else {
            decoded_length = decode_bytes(chunk, static_cast<uint16_t>(count), decoded);
        }
    }
    return true;
}

}  // namespace

void text_input_start() {
    decoder_start();
    for (char& c : chunk) c = 0;
    for (char& c : decoded) c = 0;
    decoded_length = 0;
    decoded_at = 0;
    text_ended = false;
    text_line_cut = false;
}

// The decoder writes every character whole within one chunk's output, so a
// character never straddles two refills. Only the end of the text leaves a
// line empty: a line holds its LF at least.
uint16_t read_text_line(char* line, uint16_t capacity) {
    uint16_t length = 0;
    text_line_cut = false;
    for (;;) {
        if (decoded_at == decoded_length && !refill()) break;
        // ASCII and ä ö Ä Ö are their own plain forms: a run of them goes
        // to the line whole, as far as it has room.
        const char* const from = decoded + decoded_at;
        const uint16_t room = length < capacity - 2 ? static_cast<uint16_t>(capacity - 2 - length) : 0;
        const char* const stop = decoded_length - decoded_at < room ? decoded + decoded_length : from + room;
        const char* run_end = from;
        while (run_end < stop && PLAIN_BYTES.members[static_cast<uint8_t>(*run_end)]) ++run_end;
        if (run_end > from && static_cast<uint8_t>(run_end[-1]) == 0xC3) {
            if (is_plain_umlaut(run_end - 1))
                ++run_end;
            else
                --run_end;
        }
        const uint16_t run_length = static_cast<uint16_t>(run_end - from);
        for (uint16_t i = 0; i < run_length; ++i) line[length + i] = from[i];
        decoded_at = static_cast<uint16_t>(decoded_at + run_length);
        length = static_cast<uint16_t>(length + run_length);
        if (decoded_at == decoded_length) continue;
        // The line's end, where most runs stop, is its own plain form too.
        if (decoded[decoded_at] == '\n' && length < capacity - 1) {
            line[length++] = '\n';
            ++decoded_at;
            break;
        }
        uint16_t size;
        const uint32_t code_point = utf8_code_point(decoded + decoded_at, size);
        char plain[PLAIN_FORM_MAX];
        const uint16_t plain_length = plain_form(code_point, plain);
        if (length + plain_length > capacity - 1) {
            text_line_cut = true;
            break;
        }
        decoded_at = static_cast<uint16_t>(decoded_at + size);
        for (uint16_t i = 0; i < plain_length; ++i) line[length++] = plain[i];
        if (code_point == '\n') break;
    }
    line[length] = 0;
    return length;
}
