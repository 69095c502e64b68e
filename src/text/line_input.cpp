#include "text/line_input.h"

#include <cstddef>

#include "seam/platform.h"
#include "text/byte_classes.h"
#include "text/folded_text.h"
#include "text/text_decoder.h"
#include "text/utf8.h"

bool text_line_cut = false;

namespace {

// A chunk is decoded a piece at a time, so that its UTF-8, up to three bytes
// a byte, needs room for a piece only: the DOS program's data segment
// holds every buffer of the core.
const uint16_t DECODE_PIECE = 128;

char chunk[TEXT_CHUNK_SIZE];
uint16_t chunk_length = 0;
uint16_t chunk_at = 0;
char decoded[3 * DECODE_PIECE + DECODE_SLACK];
uint16_t decoded_length = 0;
uint16_t decoded_at = 0;
bool text_ended = false;

// Decodes the next piece, reading the next chunk when the last is used up;
// false once the text has ended and all of it has been taken.
bool refill() {
    decoded_at = 0;
    decoded_length = 0;
    while (decoded_length == 0) {
        if (chunk_at == chunk_length) {
            if (text_ended) return false;
            chunk_at = 0;
            chunk_length = static_cast<uint16_t>(text_read(chunk, TEXT_CHUNK_SIZE));
            if (chunk_length == 0) {
                text_ended = true;
                decoded_length = decode_end(decoded);
                continue;
            }
        }
        const uint16_t count =
            chunk_length - chunk_at < DECODE_PIECE ? static_cast<uint16_t>(chunk_length - chunk_at) : DECODE_PIECE;
        decoded_length = decode_bytes(chunk + chunk_at, count, decoded);
        chunk_at = static_cast<uint16_t>(chunk_at + count);
    }
    return true;
}

}  // namespace

void line_input_start() {
    decoder_start();
    for (char& c : chunk) c = 0;
    for (char& c : decoded) c = 0;
    chunk_length = 0;
    chunk_at = 0;
    decoded_length = 0;
    decoded_at = 0;
    text_ended = false;
    text_line_cut = false;
}

bool next_line_would_wait() {
    return decoded_at == decoded_length && chunk_at == chunk_length && !text_ended && text_would_wait();
}

// The decoder writes every character whole within one piece's output, so a
// character never straddles two refills. Only the end of the text leaves a
// line empty: a line holds its LF at least.
uint16_t read_text_line(char* line, uint16_t capacity) {
    uint16_t length = 0;
    text_line_cut = false;
    for (;;) {
        if (decoded_at == decoded_length && !refill()) break;
        // ASCII and ä ö Ä Ö are their own plain forms: a run of them goes
        // to the line whole, as far as it has room. The decoder's text is
        // valid UTF-8, so a continuation byte of ä ö Ä Ö in a run follows
        // its C3; only a C3 at the run's end may be another letter's.
        const char* const from = decoded + decoded_at;
        const uint16_t room = length < capacity - 2 ? static_cast<uint16_t>(capacity - 2 - length) : 0;
        const char* const stop = decoded_length - decoded_at < room ? decoded + decoded_length : from + room;
        const char* run_end = from;
        while (run_end < stop && is_in_class(*run_end, OWN_PLAIN_FORM)) ++run_end;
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
