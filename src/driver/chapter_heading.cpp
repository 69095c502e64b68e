#include "driver/chapter_heading.h"

#include "driver/blanks.h"
#include "speech/letter_classes.h"

namespace {

const char CHAPTER[] = " luku.";

// The one letter beyond ASCII in Finnish number words.
const char UTF8_SMALL_A_UMLAUT[] = "\xC3\xA4";

// The decimal digits of a number above 0, most significant first, into
// digits (5 bytes); returns their count.
uint16_t decimal_digits(int16_t number, char* digits) {
    char reversed[5];
    uint16_t count = 0;
    for (; number > 0; number = static_cast<int16_t>(number / 10))
        reversed[count++] = static_cast<char>('0' + number % 10);
    for (uint16_t i = 0; i < count; ++i) digits[i] = reversed[count - 1 - i];
    return count;
}

// The UTF-8 ä of text in code page 437, in place.
void to_display_encoding(char* text) {
    char* out = text;
    for (const char* c = text; *c != 0; ++c) {
        if (c[0] == UTF8_SMALL_A_UMLAUT[0] && c[1] == UTF8_SMALL_A_UMLAUT[1]) {
            *out++ = static_cast<char>(DISPLAY_SMALL_A_UMLAUT);
            ++c;
        } else {
            *out++ = *c;
        }
    }
    *out = 0;
}

}  // namespace

int16_t decimal_value(const char* text) {
    while (is_blank(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    uint32_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + static_cast<uint32_t>(*text - '0');
    if (negative) value = 0u - value;
    return static_cast<int16_t>(static_cast<uint16_t>(value));
}

void heading_words(int16_t chapter, TextSource source, char* words) {
    char digits[5];
    char* out = words + ordinal_words(digits, decimal_digits(chapter, digits), words);
    for (const char* c = CHAPTER; *c != 0; ++c) *out++ = *c;
    *out = 0;
    if (source == STORED_BOOK) to_display_encoding(words);
}
