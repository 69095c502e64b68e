#include "text/number_words.h"

namespace {

// The words of one kind of number. A unit has two forms: the multiplier
// (before kymmentä, sataa, tuhatta, ... and before toista) and the last
// unit of the whole number. Cardinals use one form for both; ordinals say
// "kahdes" in "kahdeskymmenes" and "kahdestoista" but "toinen" at the end,
// and so a group that multiplies a thousand or more ends in its multiplier
// too: 21 000. is "kahdeskymmenesyhdestuhannes". A scale word stands alone
// for a group of 1 ("tuhat", "miljoona"), after the group's words for any
// other ("kaksituhatta"); miljoona and miljardi are words of their own.
struct NumberForms {
    const char* zero;
    const char* const* multipliers;
    const char* const* last_units;
    const char* ten;   // 10 on its own
    const char* tens;  // after a multiplier
    const char* teen;  // after the unit of 11 to 19
    // The hundred, then the scales of the groups (thousand, million,
    // milliard): alone, and after a multiplier of 2 or more.
    const char* scale_one[4];
    const char* scale_many[4];
};

// clang-format off
const char* const CARDINAL_UNITS[10] = {
    "nolla", "yksi", "kaksi", "kolme", "neljä", "viisi", "kuusi", "seitsemän", "kahdeksan", "yhdeksän",
};
// The ordinal stems also lead the teens: yhdestoista, kahdestoista.
const char* const ORDINAL_MULTIPLIERS[10] = {
    nullptr, "yhdes", "kahdes", "kolmas", "neljäs", "viides", "kuudes", "seitsemäs", "kahdeksas", "yhdeksäs",
};
const char* const ORDINAL_LAST_UNITS[10] = {
    nullptr, "ensimmäinen", "toinen", "kolmas", "neljäs", "viides", "kuudes", "seitsemäs", "kahdeksas", "yhdeksäs",
};

const NumberForms CARDINAL = {
    "nolla", CARDINAL_UNITS, CARDINAL_UNITS, "kymmenen", "kymmentä", "toista",
    {"sata", "tuhat", "miljoona", "miljardi"},
    {"sataa", "tuhatta", "miljoonaa", "miljardia"},
};
const NumberForms ORDINAL = {
    "nollas", ORDINAL_MULTIPLIERS, ORDINAL_LAST_UNITS, "kymmenes", "kymmenes", "toista",
    {"sadas", "tuhannes", "miljoonas", "miljardis"},
    {"sadas", "tuhannes", "miljoonas", "miljardis"},
};
// clang-format on

// Groups of three digits, lowest first: units, thousands, millions and
// milliards.
const uint16_t GROUP_COUNT = 4;
// Groups from the millions up are words apart.
const uint16_t FIRST_GROUP_APART = 2;

char* append(char* out, const char* word) {
    while (*word != 0) *out++ = *word++;
    return out;
}

// The words of a group from 1 to 999; last says that it ends the number.
char* group_words(char* out, uint16_t group, const NumberForms& forms, bool last) {
    const uint16_t hundreds = static_cast<uint16_t>(group / 100);
    const uint16_t tens = static_cast<uint16_t>(group / 10 % 10);
    const uint16_t units = static_cast<uint16_t>(group % 10);
    if (hundreds == 1) out = append(out, forms.scale_one[0]);
    if (hundreds > 1) out = append(append(out, forms.multipliers[hundreds]), forms.scale_many[0]);
    if (tens == 1) {
        if (units == 0) return append(out, forms.ten);
        return append(append(out, forms.multipliers[units]), forms.teen);
    }
    if (tens != 0) out = append(append(out, forms.multipliers[tens]), forms.tens);
    if (units != 0) out = append(out, (last ? forms.last_units : forms.multipliers)[units]);
    return out;
}

// Splits the digits into groups; false for no digits, a byte that is not a
// digit, or more than NUMBER_DIGITS_MAX digits after the leading zeros.
bool split_groups(const char* digits, uint16_t count, uint16_t* groups) {
    if (count == 0) return false;
    for (uint16_t at = 0; at < count; ++at) {
        if (digits[at] < '0' || digits[at] > '9') return false;
    }
    while (count > 0 && *digits == '0') ++digits, --count;
    if (count > NUMBER_DIGITS_MAX) return false;
    for (uint16_t group = 0; group < GROUP_COUNT; ++group) groups[group] = 0;
    for (uint16_t at = 0; at < count; ++at) {
        uint16_t& group = groups[(count - 1 - at) / 3];
        group = static_cast<uint16_t>(group * 10 + (digits[at] - '0'));
    }
    return true;
}

uint16_t number_words(const char* digits, uint16_t count, char* out, const NumberForms& forms) {
    uint16_t groups[GROUP_COUNT];
    char* end = out;
    if (split_groups(digits, count, groups)) {
        bool previous_apart = false;
        for (uint16_t group = GROUP_COUNT; group-- > 0;) {
            const uint16_t value = groups[group];
            if (value == 0) continue;
            const bool apart = group >= FIRST_GROUP_APART;
            if (end != out && (apart || previous_apart)) *end++ = ' ';
            previous_apart = apart;
            if (group == 0) {
                end = group_words(end, value, forms, true);
            } else if (value == 1) {
                end = append(end, forms.scale_one[group]);
            } else {
                end = group_words(end, value, forms, false);
                if (apart) *end++ = ' ';
                end = append(end, forms.scale_many[group]);
            }
        }
        if (end == out) end = append(end, forms.zero);
    }
    *end = 0;
    return static_cast<uint16_t>(end - out);
}

}  // namespace

uint16_t cardinal_words(const char* digits, uint16_t count, char* out) {
    return number_words(digits, count, out, CARDINAL);
}

uint16_t ordinal_words(const char* digits, uint16_t count, char* out) {
    return number_words(digits, count, out, ORDINAL);
}

const char* digit_name(char digit) {
    if (digit < '0' || digit > '9') return nullptr;
    return CARDINAL_UNITS[digit - '0'];
}
