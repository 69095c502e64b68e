#include "text/number_words.h"

namespace {

// The stems a numeral's forms are made from, as a grammar teaches them:
// the nominative; the weak grade (yhde-n, kahde-ssa); the strong (yhte-nä,
// yhte-en); the partitive's (yht-ä, tuhatt-a); the plural's (yksi-nä,
// sato-ja) and its weak grade (sado-issa); and the plural genitive's
// (miljardi-en beside miljarde-ja). nullptr is the stem before it.
enum StemKind : uint8_t { NOMINATIVE_STEM, WEAK, STRONG, PARTITIVE_STEM, PLURAL_STEM, PLURAL_WEAK, PLURAL_GENITIVE };

const uint16_t STEM_KINDS = 7;

struct Stems {
    const char* of[STEM_KINDS];
};

// A numeral word: a base and what each stem adds to it.
struct NumeralWord {
    const char* base;
    const Stems* stems;
};

// The cardinals, each of its own inflection, as Finnish grammars give them
// (and Voikko's lexicon analyses them).
// clang-format off
const Stems NOLLA     = {{"nolla",     "nolla",    "nolla",    "nolla",    "nolli",     nullptr,  nullptr}};
const Stems YKSI      = {{"yksi",      "yhde",     "yhte",     "yht",      "yksi",      nullptr,  nullptr}};
const Stems KAKSI     = {{"kaksi",     "kahde",    "kahte",    "kaht",     "kaksi",     nullptr,  nullptr}};
const Stems KOLME     = {{"kolme",     "kolme",    "kolme",    "kolme",    "kolmi",     nullptr,  nullptr}};
const Stems NELJA     = {{"neljä",     "neljä",    "neljä",    "neljä",    "nelji",     nullptr,  nullptr}};
const Stems VIISI     = {{"viisi",     "viide",    "viite",    "viitt",    "viisi",     nullptr,  nullptr}};
const Stems KUUSI     = {{"kuusi",     "kuude",    "kuute",    "kuutt",    "kuusi",     nullptr,  nullptr}};
const Stems SEITSEMAN = {{"seitsemän", "seitsemä", "seitsemä", "seitsemä", "seitsemi",  nullptr,  nullptr}};
const Stems KAHDEKSAN = {{"kahdeksan", "kahdeksa", "kahdeksa", "kahdeksa", "kahdeksi",  nullptr,  nullptr}};
const Stems YHDEKSAN  = {{"yhdeksän",  "yhdeksä",  "yhdeksä",  "yhdeksä",  "yhdeksi",   nullptr,  nullptr}};
const Stems KYMMENEN  = {{"kymmenen",  "kymmene",  "kymmene",  "kymment",  "kymmeni",   nullptr,  nullptr}};
const Stems SATA      = {{"sata",      "sada",     "sata",     "sata",     "satoi",     "sadoi",  "satoj"}};
const Stems TUHAT     = {{"tuhat",     "tuhanne",  "tuhante",  "tuhatt",   "tuhansi",   nullptr,  nullptr}};
const Stems MILJOONA  = {{"miljoona",  "miljoona", "miljoona", "miljoona", "miljooni",  nullptr,  nullptr}};
const Stems MILJARDI  = {{"miljardi",  "miljardi", "miljardi", "miljardi", "miljardei", nullptr,  "miljardi"}};
const Stems BILJOONA  = {{"biljoona",  "biljoona", "biljoona", "biljoona", "biljooni",  nullptr,  nullptr}};
// The ordinals in -s (kolmas, kolmannen, kolmatta, kolmantena, kolmansia),
// those whose partitive keeps the nne (sadas, sadannetta; miljoonas) and
// those in -nen (toinen, toisen, toista, toisena, toisia).
const Stems S_ORDINAL = {{"s",         "nne",      "nte",      "tt",       "nsi",       nullptr,  nullptr}};
const Stems SCALE_ORDINAL = {{"s",     "nne",      "nte",      "nnett",    "nsi",       nullptr,  nullptr}};
const Stems NEN_ORDINAL = {{"nen",     "se",       "se",       "st",       "si",        nullptr,  nullptr}};
// clang-format on

// A case's ending after the stem it takes. In the endings A is a or ä by
// the word's harmony, V the stem's last vowel again (kolme-en, sata-an), J
// the plural's i as j between vowels (sato-ja, not satoia), H an h before
// the illative's ending after a diphthong (satoi-hin, but yksi-in).
// Comitative and instructive are made from the plural stem in both numbers,
// as Finnish has them (kaksine, sadoin).
struct CaseEnding {
    StemKind stem;
    const char* ending;
};

// clang-format off
const CaseEnding CASE_ENDINGS[2][CASE_COUNT] = {
    {
        {NOMINATIVE_STEM, ""}, {WEAK, "n"}, {PARTITIVE_STEM, "A"}, {STRONG, "nA"}, {WEAK, "ksi"},
        {WEAK, "ssA"}, {WEAK, "stA"}, {STRONG, "Vn"}, {WEAK, "llA"}, {WEAK, "ltA"}, {WEAK, "lle"},
        {WEAK, "ttA"}, {PLURAL_STEM, "ne"}, {PLURAL_WEAK, "n"},
    },
    {
        {WEAK, "t"}, {PLURAL_GENITIVE, "en"}, {PLURAL_STEM, "JA"}, {PLURAL_STEM, "nA"}, {PLURAL_WEAK, "ksi"},
        {PLURAL_WEAK, "ssA"}, {PLURAL_WEAK, "stA"}, {PLURAL_STEM, "Hin"}, {PLURAL_WEAK, "llA"},
        {PLURAL_WEAK, "ltA"}, {PLURAL_WEAK, "lle"}, {PLURAL_WEAK, "ttA"}, {PLURAL_STEM, "ne"},
        {PLURAL_WEAK, "n"},
    },
};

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
    {{"", &NOLLA}, {"", &YKSI}, {"", &KAKSI}, {"", &KOLME}, {"", &NELJA}, {"", &VIISI}, {"", &KUUSI},
     {"", &SEITSEMAN}, {"", &KAHDEKSAN}, {"", &YHDEKSAN}},
    {{"", &YKSI}, {"", &KAKSI}},
    {{"", &KYMMENEN}, {"", &SATA}, {"", &TUHAT}, {"", &MILJOONA}, {"", &MILJARDI}, {"", &BILJOONA}},
};
const NumberForms ORDINAL = {
    {{"nolla", &S_ORDINAL}, {"yhde", &S_ORDINAL}, {"kahde", &S_ORDINAL}, {"kolma", &S_ORDINAL},
     {"neljä", &S_ORDINAL}, {"viide", &S_ORDINAL}, {"kuude", &S_ORDINAL}, {"seitsemä", &S_ORDINAL},
     {"kahdeksa", &S_ORDINAL}, {"yhdeksä", &S_ORDINAL}},
    {{"ensimmäi", &NEN_ORDINAL}, {"toi", &NEN_ORDINAL}},
    {{"kymmene", &S_ORDINAL}, {"sada", &SCALE_ORDINAL}, {"tuhanne", &S_ORDINAL}, {"miljoona", &SCALE_ORDINAL},
     {"miljardi", &SCALE_ORDINAL}, {"biljoona", &SCALE_ORDINAL}},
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

bool is_vowel_byte(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y' || static_cast<uint8_t>(c) >= 0x80;
}

const char* stem_of(const NumeralWord& word, StemKind kind) {
    for (uint16_t k = kind; k > 0; --k)
        if (word.stems->of[k] != nullptr) return word.stems->of[k];
    return word.stems->of[0];
}

// The word in the case and number; a scale after a multiplier in the
// nominative singular of a cardinal is the partitive (kaksikymmentä).
char* put_word(char* out, const NumeralWord& word, GrammaticalCase grammatical_case, GrammaticalNumber number) {
    char nominative[24];
    const uint16_t nominative_length =
        static_cast<uint16_t>(append(append(nominative, word.base), word.stems->of[NOMINATIVE_STEM]) - nominative);
    const bool back = takes_back_endings(nominative, nominative_length);
    const CaseEnding& ending = CASE_ENDINGS[number][grammatical_case];
    char* const start = out;
    out = append(append(out, word.base), stem_of(word, ending.stem));
    for (const char* e = ending.ending; *e != 0; ++e) {
        const bool after_diphthong = out - start >= 2 && out[-1] == 'i' && is_vowel_byte(out[-2]);
        if (*e == 'V') {
            const uint16_t size = static_cast<uint8_t>(out[-1]) >= 0x80 ? 2 : 1;
            for (uint16_t i = 0; i < size; ++i) out[i] = out[i - size];
            out += size;
        } else if (*e == 'J') {
            if (after_diphthong) out[-1] = 'j';
        } else if (*e == 'H') {
            if (after_diphthong) *out++ = 'h';
        } else {
            const char piece[2] = {*e, 0};
            out = put_ending(out, piece, back);
        }
    }
    return out;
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

const char* digit_name(char digit) {
    if (digit < '0' || digit > '9') return nullptr;
    return CARDINAL.multipliers[digit - '0'].stems->of[NOMINATIVE_STEM];
}
