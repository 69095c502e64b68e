#include "text/number_words.h"

namespace {

// A numeral word: a base and what each stem adds to it.
struct NumeralWord {
    const char* base;
    const char* stems;
};

// The cardinals, each of its own inflection, as Finnish grammars give them
// (and Voikko's lexicon analyses them).
// clang-format off
const char NOLLA[] = "nolla////nolli";
const char YKSI[] = "yksi/yhde/yhte/yht/yksi";
const char KAKSI[] = "kaksi/kahde/kahte/kaht/kaksi";
const char KOLME[] = "kolme////kolmi";
const char NELJA[] = "neljä////nelji";
const char VIISI[] = "viisi/viide/viite/viitt/viisi";
const char KUUSI[] = "kuusi/kuude/kuute/kuutt/kuusi";
const char SEITSEMAN[] = "seitsemän/seitsemä///seitsemi";
const char KAHDEKSAN[] = "kahdeksan/kahdeksa///kahdeksi";
const char YHDEKSAN[] = "yhdeksän/yhdeksä///yhdeksi";
const char KYMMENEN[] = "kymmenen/kymmene//kymment/kymmeni";
const char SATA[] = "sata/sada/sata//satoi/sadoi/satoj";
const char TUHAT[] = "tuhat/tuhanne/tuhante/tuhatt/tuhansi";
const char MILJOONA[] = "miljoona////miljooni";
const char MILJARDI[] = "miljardi////miljardei//miljardi";
const char BILJOONA[] = "biljoona////biljooni";
// The ordinals in -s (kolmas, kolmannen, kolmatta, kolmantena, kolmansia;
// sadas, sadatta) and those in -nen (toinen, toisen, toista, toisena,
// toisia).
const char S_ORDINAL[] = "s/nne/nte/tt/nsi";
const char NEN_ORDINAL[] = "nen/se//st/si";
// clang-format on

// The words of one kind of number. A unit has two forms: the multiplier
// (before kymmenen, sata, tuhat, ... and before toista) and the last unit
// of the whole number. Cardinals use one form for both; ordinals say
// "kahdes" in "kahdeskymmenes" and "kahdestoista" but "toinen" at the end,
// and so a group that multiplies a thousand or more ends in its multiplier
// too: 21 000. is "kahdeskymmenesyhdestuhannes". The scales are the ten,
// the hundred, then those of the groups (thousand, million, milliard,
// billion).
struct NumberForms {
    NumeralWord multipliers[10];
    NumeralWord last_units[2];
    NumeralWord scales[6];
};

const NumberForms CARDINAL = {
    {{"", NOLLA},
     {"", YKSI},
     {"", KAKSI},
     {"", KOLME},
     {"", NELJA},
     {"", VIISI},
     {"", KUUSI},
     {"", SEITSEMAN},
     {"", KAHDEKSAN},
     {"", YHDEKSAN}},
    {{"", YKSI}, {"", KAKSI}},
    {{"", KYMMENEN}, {"", SATA}, {"", TUHAT}, {"", MILJOONA}, {"", MILJARDI}, {"", BILJOONA}},
};
const NumberForms ORDINAL = {
    {{"nolla", S_ORDINAL},
     {"yhde", S_ORDINAL},
     {"kahde", S_ORDINAL},
     {"kolma", S_ORDINAL},
     {"neljä", S_ORDINAL},
     {"viide", S_ORDINAL},
     {"kuude", S_ORDINAL},
     {"seitsemä", S_ORDINAL},
     {"kahdeksa", S_ORDINAL},
     {"yhdeksä", S_ORDINAL}},
    {{"ensimmäi", NEN_ORDINAL}, {"toi", NEN_ORDINAL}},
    {{"kymmene", S_ORDINAL},
     {"sada", S_ORDINAL},
     {"tuhanne", S_ORDINAL},
     {"miljoona", S_ORDINAL},
     {"miljardi", S_ORDINAL},
     {"biljoona", S_ORDINAL}},
};
// clang-format on

// The teens' second part stays as it is in every form: kahdellatoista.
const char TEEN[] = "toista";

enum Scale : uint8_t { TEN, HUNDRED, THOUSAND };

// Groups of three digits, lowest first: units, thousands, millions,
// milliards and billions.
const uint16_t GROUP_COUNT = 5;
// Groups from the millions up are words apart.
const uint16_t FIRST_GROUP_APART = 2;

char* append(char* out, const char* word) {
    while (*word != 0) *out++ = *word++;
    return out;
}

// The word in the case and number, in the harmony of its nominative.
char* put_word(char* out, const NumeralWord& word, GrammaticalCase grammatical_case, GrammaticalNumber number) {
    char nominative[16];
    const uint16_t length = static_cast<uint16_t>(
        put_inflected(nominative, word.base, word.stems, NOMINATIVE, SINGULAR, false) - nominative);
    return put_inflected(out, word.base, word.stems, grammatical_case, number, takes_back_endings(nominative, length));
}

// The numeral's form for each part of it: in the nominative singular of a
// cardinal a scale after a multiplier is a partitive (kaksikymmentä,
// kaksisataa); in every other form all parts agree (kahdellakymmenellä,
// kahtakymmentä).
struct PartForms {
    const NumberForms* forms;
    GrammaticalCase grammatical_case;
    GrammaticalNumber number;
    GrammaticalCase multiplied_case;
};

char* put_scale(char* out, const PartForms& parts, uint16_t scale, bool multiplied) {
    return put_word(out, parts.forms->scales[scale], multiplied ? parts.multiplied_case : parts.grammatical_case,
                    parts.number);
}

char* put_unit(char* out, const PartForms& parts, uint16_t unit, bool last) {
    const NumeralWord& word = last && unit <= 2 ? parts.forms->last_units[unit - 1] : parts.forms->multipliers[unit];
    return put_word(out, word, parts.grammatical_case, parts.number);
}

// The words of a group from 1 to 999; last says that it ends the number.
char* group_words(char* out, uint16_t group, const PartForms& parts, bool last) {
    const uint16_t hundreds = static_cast<uint16_t>(group / 100);
    const uint16_t tens = static_cast<uint16_t>(group / 10 % 10);
    const uint16_t units = static_cast<uint16_t>(group % 10);
    if (hundreds == 1) out = put_scale(out, parts, HUNDRED, false);
    if (hundreds > 1) out = put_scale(put_unit(out, parts, hundreds, false), parts, HUNDRED, true);
    if (tens == 1) {
        if (units == 0) return put_scale(out, parts, TEN, false);
        return append(put_unit(out, parts, units, false), TEEN);
    }
    if (tens != 0) out = put_scale(put_unit(out, parts, tens, false), parts, TEN, true);
    if (units != 0) out = put_unit(out, parts, units, last);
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

}  // namespace

uint16_t numeral_words(const char* digits, uint16_t count, NumeralForm form, char* out) {
    uint16_t groups[GROUP_COUNT];
    char* end = out;
    const bool nominative_cardinal = !form.ordinal && form.grammatical_case == NOMINATIVE && form.number == SINGULAR;
    const PartForms parts = {form.ordinal ? &ORDINAL : &CARDINAL, form.grammatical_case, form.number,
                             nominative_cardinal ? PARTITIVE : form.grammatical_case};
    if (split_groups(digits, count, groups)) {
        bool previous_apart = false;
        for (uint16_t group = GROUP_COUNT; group-- > 0;) {
            const uint16_t value = groups[group];
            if (value == 0) continue;
            const bool apart = group >= FIRST_GROUP_APART;
            if (end != out && (apart || previous_apart)) *end++ = ' ';
            previous_apart = apart;
            const uint16_t scale = static_cast<uint16_t>(THOUSAND + group - 1);
            if (group == 0) {
                end = group_words(end, value, parts, true);
            } else if (value == 1) {
                end = put_scale(end, parts, scale, false);
            } else {
                end = group_words(end, value, parts, false);
                if (apart) *end++ = ' ';
                end = put_scale(end, parts, scale, true);
            }
        }
        if (end == out) end = put_word(end, parts.forms->multipliers[0], form.grammatical_case, form.number);
    }
    *end = 0;
    return static_cast<uint16_t>(end - out);
}

uint16_t cardinal_words(const char* digits, uint16_t count, char* out) {
    return numeral_words(digits, count, CARDINAL_NOMINATIVE, out);
}

uint16_t ordinal_words(const char* digits, uint16_t count, char* out) {
    return numeral_words(digits, count, ORDINAL_NOMINATIVE, out);
}
