#include "driver/chapter_heading.h"

#include "driver/blanks.h"

namespace {

// Word pieces in code page 437: 0x84 is ä.
const char* const TENS_STEMS[10] = {
    nullptr, nullptr, "kahde", "kolma", "nelj\x84", "viide", "kuude", "seitsem\x84", "kahdeksa", "yhdeks\x84",
};
const char* const UNIT_ORDINALS[10] = {
    nullptr,  "ensimm\x84inen", "toinen",       "kolmas",    "nelj\x84s",
    "viides", "kuudes",         "seitsem\x84s", "kahdeksas", "yhdeks\x84s",
};
const char* const HUNDRED = "sadas ";
const char* const TENS_SUFFIX = "s kymmenes ";
const char* const TEN = "kymmenes ";
const char* const ELEVENTH_UNIT = "yhdes";
const char* const TEEN = "toista";
const char* const CHAPTER = " luku.";

char* append(char* out, const char* piece) {
    while (*piece != 0) *out++ = *piece++;
    return out;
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

void heading_words(int16_t chapter, char* words) {
    // Digits of a negative number come out negative, so no test below
    // passes for one.
    const int16_t hundreds = static_cast<int16_t>(chapter / 100 % 10);
    const int16_t tens = static_cast<int16_t>(chapter / 10 % 10);
    const int16_t units = static_cast<int16_t>(chapter % 10);
    const int16_t last_two = static_cast<int16_t>(chapter % 100);

    char* out = words;
    if (hundreds == 1) out = append(out, HUNDRED);
    if (tens >= 2) out = append(out, TENS_STEMS[tens]);
    if (last_two > 19) out = append(out, TENS_SUFFIX);
    if (units == 1) out = append(out, tens == 1 ? ELEVENTH_UNIT : UNIT_ORDINALS[1]);
    if (units >= 2) out = append(out, UNIT_ORDINALS[units]);
    if (last_two == 10) out = append(out, TEN);
    if (last_two >= 11 && last_two <= 19) out = append(out, TEEN);
    out = append(out, CHAPTER);
    *out = 0;
}
