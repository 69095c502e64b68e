#include "text/text_decoder.h"

#include "text/byte_classes.h"
#include "text/fallback_encoding.h"
#include "text/utf8.h"

namespace {

enum Encoding : uint8_t { UNDECIDED, UTF_8, SINGLE_BYTE, UTF_16_LE, UTF_16_BE };

Encoding encoding = UNDECIDED;
bool at_text_start = true;
bool carriage_return_pending = false;

// UTF-16, known by its byte order mark, FF FE (little-endian, as Windows
// writes "Unicode") or FE FF: the first byte of the mark while the second
// has not come, the first byte of a code unit, and a high surrogate waiting
// for its low one.
uint8_t mark_byte = 0;
bool unit_begun = false;
uint8_t unit_first = 0;
uint16_t high_surrogate = 0;

// The sequence being read: its bytes so far, how many are still to come,
// the range its second byte must lie in, and the code point's bits.
uint8_t sequence[4];
uint8_t sequence_length = 0;
uint8_t bytes_to_come = 0;
uint8_t second_low = 0;
uint8_t second_high = 0;
uint32_t sequence_bits = 0;

const uint32_t BYTE_ORDER_MARK = 0xFEFF;
const uint32_t REPLACEMENT_CHARACTER = 0xFFFD;  // a surrogate without its pair, a last lone byte
const uint32_t LINE_SEPARATOR = 0x2028;
const uint32_t PARAGRAPH_SEPARATOR = 0x2029;

// A CR waits for the next code point: before LF it is dropped.
char* put_code_point(char* out, uint32_t code_point) {
    if (carriage_return_pending) {
        carriage_return_pending = false;
        *out++ = '\n';
        if (code_point == '\n') return out;
    }
    const bool first = at_text_start;
    at_text_start = false;
    if (first && code_point == BYTE_ORDER_MARK) return out;
    if (code_point == '\r') {
        carriage_return_pending = true;
        return out;
    }
    if (code_point == '\t' || code_point == '\n') {
        *out++ = static_cast<char>(code_point);
        return out;
    }
    if (code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0)) {
        *out++ = ' ';
        return out;
    }
    if (code_point == LINE_SEPARATOR || code_point == PARAGRAPH_SEPARATOR) {
        *out++ = '\n';
        if (code_point == PARAGRAPH_SEPARATOR) *out++ = '\n';
        return out;
    }
    return utf8_put(out, code_point);
}

// The bytes of a sequence that cannot be completed, each read alone in the
// fallback encoding; as the text's first sequence beyond ASCII it makes the
// whole text single-byte.
char* reject_sequence(char* out) {
    if (encoding == UNDECIDED) encoding = SINGLE_BYTE;
    for (uint8_t i = 0; i < sequence_length; ++i) out = put_code_point(out, fallback_code_point(sequence[i]));
    sequence_length = 0;
    bytes_to_come = 0;
    return out;
}

// The byte begins a character: ASCII, or the lead byte of a sequence, with
// the ranges of well-formed UTF-8 that leave out overlong forms, surrogates
// and code points above U+10FFFF.
char* begin_character(char* out, uint8_t byte) {
    if (byte < 0x80) return put_code_point(out, byte);
    sequence[0] = byte;
    sequence_length = 1;
    second_low = 0x80;
    second_high = 0xBF;
    if (byte >= 0xC2 && byte <= 0xDF) {
        bytes_to_come = 1;
        sequence_bits = byte & 0x1Fu;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        bytes_to_come = 2;
        sequence_bits = byte & 0x0Fu;
        if (byte == 0xE0) second_low = 0xA0;
        if (byte == 0xED) second_high = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        bytes_to_come = 3;
        sequence_bits = byte & 0x07u;
        if (byte == 0xF0) second_low = 0x90;
        if (byte == 0xF4) second_high = 0x8F;
    } else {
        return reject_sequence(out);
    }
    return out;
}

char* decode_byte(char* out, uint8_t byte) {
    if (encoding == SINGLE_BYTE) return put_code_point(out, byte < 0x80 ? byte : fallback_code_point(byte));
    if (bytes_to_come == 0) return begin_character(out, byte);

    const uint8_t low = sequence_length == 1 ? second_low : 0x80;
    const uint8_t high = sequence_length == 1 ? second_high : 0xBF;
    if (byte < low || byte > high) {
        out = reject_sequence(out);
        return encoding == SINGLE_BYTE ? decode_byte(out, byte) : begin_character(out, byte);
    }
    sequence[sequence_length++] = byte;
    sequence_bits = sequence_bits << 6 | (byte & 0x3Fu);
    if (--bytes_to_come > 0) return out;
    sequence_length = 0;
    encoding = UTF_8;
    return put_code_point(out, sequence_bits);
}

bool is_high_surrogate(uint16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool is_low_surrogate(uint16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

char* decode_utf16_byte(char* out, uint8_t byte) {
    if (!unit_begun) {
        unit_first = byte;
        unit_begun = true;
        return out;
    }
    unit_begun = false;
    const uint16_t unit = encoding == UTF_16_LE ? static_cast<uint16_t>(unit_first | byte << 8)
                                                : static_cast<uint16_t>(unit_first << 8 | byte);
    if (high_surrogate != 0) {
        const uint16_t high = high_surrogate;
        high_surrogate = 0;
        if (is_low_surrogate(unit))
            return put_code_point(out, 0x10000 + ((uint32_t(high) - 0xD800) << 10) + (unit - 0xDC00u));
        out = put_code_point(out, REPLACEMENT_CHARACTER);
    }
    if (is_high_surrogate(unit)) {
        high_surrogate = unit;
        return out;
    }
    return put_code_point(out, is_low_surrogate(unit) ? REPLACEMENT_CHARACTER : unit);
}

// The text's first byte may begin a UTF-16 byte order mark; the byte after
// it tells. Anything else is read as it would have been.
char* decode_first_bytes(char* out, uint8_t byte) {
    if (mark_byte == 0) {
        mark_byte = byte;
        return out;
    }
    const uint8_t first = mark_byte;
    mark_byte = 0;
    if (first == 0xFF && byte == 0xFE) encoding = UTF_16_LE;
    if (first == 0xFE && byte == 0xFF) encoding = UTF_16_BE;
    if (encoding != UNDECIDED) {
        at_text_start = false;
        return out;
    }
    return decode_byte(decode_byte(out, first), byte);
}

bool is_utf16_mark_byte(uint8_t byte) { return byte == 0xFF || byte == 0xFE; }

}  // namespace

void decoder_start() {
    encoding = UNDECIDED;
    for (uint8_t& byte : sequence) byte = 0;
    sequence_bits = 0;
    second_low = 0;
    second_high = 0;
    at_text_start = true;
    carriage_return_pending = false;
    sequence_length = 0;
    bytes_to_come = 0;
    mark_byte = 0;
    unit_begun = false;
    unit_first = 0;
    high_surrogate = 0;
}

uint16_t decode_bytes(const char* bytes, uint16_t count, char* out) {
    char* end = out;
    for (uint16_t i = 0; i < count;) {
        const uint8_t next = static_cast<uint8_t>(bytes[i]);
        if (encoding == UTF_16_LE || encoding == UTF_16_BE) {
            end = decode_utf16_byte(end, next);
            ++i;
            continue;
        }
        if (mark_byte != 0 || (at_text_start && sequence_length == 0 && is_utf16_mark_byte(next))) {
            end = decode_first_bytes(end, next);
            ++i;
            continue;
        }
        // Between characters, the bulk of a text as it is: printable ASCII,
        // TAB and LF, and in a UTF-8 text its two-byte letters (ä, ö; not
        // the C1 controls, C2 80 to C2 9F).
        if (bytes_to_come == 0 && !carriage_return_pending) {
            const bool utf_8 = encoding == UTF_8;
            const char* from = bytes + i;
            const char* const from_end = bytes + count;
            while (from < from_end) {
                const uint8_t byte = static_cast<uint8_t>(*from);
                if (is_in_class(*from, DECODED_AS_IT_IS)) {
                    *end++ = *from++;
                } else if (utf_8 && byte >= 0xC2 && byte < 0xE0 && from + 1 < from_end &&
                           (static_cast<uint8_t>(from[1]) & 0xC0) == 0x80 &&
                           (byte > 0xC2 || static_cast<uint8_t>(from[1]) >= 0xA0)) {
                    *end++ = *from++;
                    *end++ = *from++;
                } else {
                    break;
                }
            }
            if (from > bytes + i) at_text_start = false;
            i = static_cast<uint16_t>(from - bytes);
            if (i == count) break;
        }
        end = decode_byte(end, static_cast<uint8_t>(bytes[i++]));
    }
    return static_cast<uint16_t>(end - out);
}

uint16_t decode_end(char* out) {
    char* end = out;
    if (mark_byte != 0) {
        end = decode_byte(end, mark_byte);
        mark_byte = 0;
    }
    if (high_surrogate != 0) end = put_code_point(end, REPLACEMENT_CHARACTER);
    if (unit_begun) end = put_code_point(end, REPLACEMENT_CHARACTER);
    high_surrogate = 0;
    unit_begun = false;
    if (bytes_to_come > 0) end = reject_sequence(end);
    if (carriage_return_pending) {
        carriage_return_pending = false;
        *end++ = '\n';
    }
    return static_cast<uint16_t>(end - out);
}
