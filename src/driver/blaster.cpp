#include "driver/blaster.h"

#include "driver/blanks.h"
#include "seam/platform.h"

int16_t blaster_port = 0;

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A base-16 text-to-number conversion: blanks, one sign, an optional 0x,
// then digits. The value saturates at the limits of a signed 32-bit number.
int32_t read_hex(const char* text) {
    while (is_blank(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && hex_digit(text[2]) >= 0) text += 2;

    // The magnitude is kept within 0x80000000, which is enough to saturate in
    // either direction, so nothing here needs 64-bit arithmetic.
    const uint32_t limit = 0x80000000u;
    uint32_t magnitude = 0;
    for (int digit; (digit = hex_digit(*text)) >= 0; ++text) {
        magnitude = magnitude > (limit >> 4) ? limit : magnitude * 16 + static_cast<uint32_t>(digit);
        if (magnitude > limit) magnitude = limit;
    }
    if (negative) return magnitude == limit ? INT32_MIN : -static_cast<int32_t>(magnitude);
    return magnitude >= limit ? INT32_MAX : static_cast<int32_t>(magnitude);
}

}  // namespace

void read_blaster_settings() {
    const char* cursor = env_lookup("BLASTER");
    if (cursor == nullptr) return;
    while (*cursor != 0) {
        if (*cursor == 'A') blaster_port = static_cast<int16_t>(static_cast<uint16_t>(read_hex(cursor + 1)));
        while (*cursor != 0 && *cursor != ' ') ++cursor;
        if (*cursor == ' ') ++cursor;
    }
}
