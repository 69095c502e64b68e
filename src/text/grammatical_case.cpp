#include "text/grammatical_case.h"

#include "seam/text_length.h"
#include "text/written_form.h"

namespace {

// The letters as lower-case bytes: ASCII folded, Ä and Ö to ä and ö (their
// second byte to that of the small letter).
char lower(const char* word, uint16_t at) {
    const char c = word[at];
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c + ('a' - 'A'));
    const uint8_t byte = static_cast<uint8_t>(c);
    if (at > 0 && static_cast<uint8_t>(word[at - 1]) == 0xC3 && (byte == 0x84 || byte == 0x96))
        return static_cast<char>(byte + 0x20);
    return c;
}

const bool HARMONIES[] = {true, false};

bool is_back_vowel(char c) { return c == 'a' || c == 'o' || c == 'u'; }

// y and the second bytes of ä and ö.
bool is_front_vowel(char c) {
    const uint8_t byte = static_cast<uint8_t>(c);
    return c == 'y' || byte == 0xA4 || byte == 0xB6;
}

bool is_vowel(char c) { return is_back_vowel(c) || is_front_vowel(c) || c == 'e' || c == 'i'; }

// The longest ending after a colon that is read as one (5:ltä, XII:sta).
const uint16_t COLON_ENDING_MAX = 6;

bool is_vowel_or_n(char c) { return is_vowel(c) || c == 'n'; }

uint16_t vowels_in(const char* word, uint16_t length) {
    uint16_t count = 0;
    for (uint16_t at = 0; at < length; ++at) count = static_cast<uint16_t>(count + (is_vowel(lower(word, at)) ? 1 : 0));
    return count;
}

// Whether the word ends with ending, written as put_ending writes it in the
// harmony back; the ending's bytes in used.
bool ends_with(const char* word, uint16_t length, const char* ending, bool back, uint16_t& used) {
    char written[8];
    used = static_cast<uint16_t>(put_ending(written, ending, back) - written);
    if (used > length) return false;
    for (uint16_t i = 0; i < used; ++i)
        if (lower(word, static_cast<uint16_t>(length - used + i)) != written[i]) return false;
    return true;
}

// The endings a noun after a number shows, those that could be another's
// tail first: ssA before sA would be, stA before tA, and before stA the
// partitive of a noun in -us or -ys (rakennusta, kysymystä), in -nen
// (naista, suomalaista, ihmistä), or in -os or -ös after rr or nn
// (kerrosta, luonnosta, käännöstä), whose ending holds the stem's last
// sounds; after one consonant -ostA is an o-stem's elative as often
// (eurosta, talosta). ttA is the partitive (vuotta, astetta) far more often
// than the abessive. Each with the vowels its stem must have before it.
struct NounEnding {
    const char* ending;
    GrammaticalCase grammatical_case;
    uint8_t stem_vowels;
};

// clang-format off
const NounEnding HARMONIC_ENDINGS[] = {
    {"UstA", PARTITIVE, 0}, {"AistA", PARTITIVE, 0}, {"mistA", PARTITIVE, 0}, {"rrOstA", PARTITIVE, 0},
    {"nnOstA", PARTITIVE, 0}, {"ssA", INESSIVE, 2},
    {"stA", ELATIVE, 2}, {"llA", ADESSIVE, 2}, {"ltA", ABLATIVE, 2}, {"lle", ALLATIVE, 2},
    {"ksi", TRANSLATIVE, 2}, {"ttA", PARTITIVE, 2},
};
// clang-format on

// Whether an ending in the harmony back fits the stem: a stem whose last
// vowel is e or i may be a compound's neutral last part (komentorivi-llä)
// or a word's neutral end (kahvi-lla), and takes either.
bool fits_harmony(const char* word, uint16_t stem, bool back) {
    for (uint16_t at = stem; at-- > 0;) {
        const char c = lower(word, at);
        if (c == 'e' || c == 'i') return true;
        if (is_vowel(c)) return takes_back_endings(word, stem) == back;
    }
    return true;
}

// The ending in the word's harmony, after a stem of stem_vowels vowels or
// more: two for a case's ending (talo-ssa, maa-sta; not villa, kulta, yksi,
// lasta), none for a partitive whose ending holds the stem's last sounds
// (ihmi-stä, nai-sta, kuu-tta).
bool has_harmonic_ending(const char* word, uint16_t length, const char* ending, uint16_t& used,
                         uint16_t stem_vowels = 2) {
    for (const bool back : HARMONIES) {
        if (!ends_with(word, length, ending, back, used)) continue;
        const uint16_t stem = static_cast<uint16_t>(length - used);
        if (fits_harmony(word, stem, back) && vowels_in(word, stem) >= stem_vowels) return true;
    }
    return false;
}

// The letter that ends before end, lowered, and where it starts: ä and ö
// are their second bytes; 0 at the word's start.
char letter_before(const char* word, uint16_t end, uint16_t& start) {
    if (end == 0) {
        start = 0;
        return 0;
    }
    start = static_cast<uint16_t>(end - 1);
    const char c = lower(word, start);
    if (start > 0 && static_cast<uint8_t>(word[start - 1]) == 0xC3) --start;
    return c;
}

// A verb's past passive, not an illative: tiin after h, ttiin after a
// short vowel (jaettiin, tehtiin; but minuuttiin, prosenttiin).
bool is_passive(const char* word, uint16_t length) {
    uint16_t at;
    const char n = letter_before(word, length, at);
    const char long_vowel = letter_before(word, at, at);
    if (n != 'n' || letter_before(word, at, at) != long_vowel) return false;
    const char t = letter_before(word, at, at);
    const char before_t = letter_before(word, at, at);
    if (long_vowel != 'i' || t != 't') return false;
    if (before_t == 'h') return true;
    const char vowel = letter_before(word, at, at);
    return before_t == 't' && is_vowel(vowel) && letter_before(word, at, at) != vowel;
}

// The illative of a stem ending in a vowel: the vowel long and n (taloon,
// päivään), after a long vowel h, the vowel and n (maahan, työhön), after a
// long e seen (huoneeseen). A long e and n is most often a genitive
// (asteen, kappaleen, laitteen), but a vowel and te, of a stem whose
// nominative ends in si (vuoteen, kuukauteen, veteen), is an illative.
bool is_illative(const char* word, uint16_t length) {
    uint16_t at;
    if (letter_before(word, length, at) != 'n') return false;
    const char vowel = letter_before(word, at, at);
    if (!is_vowel(vowel)) return false;
    const char before = letter_before(word, at, at);
    if (before == 'h') return letter_before(word, at, at) == vowel && at > 0;
    if (before != vowel || vowels_in(word, at) < 1) return false;
    if (vowel != 'e') return true;
    const char consonant = letter_before(word, at, at);
    const char previous = letter_before(word, at, at);
    return consonant == 's' || (consonant == 't' && is_vowel(previous));
}

// Whether the word ends in sana after a letter other than s (hakusana;
// not kassana).
bool is_sana_compound(const char* word, uint16_t length) {
    uint16_t used;
    uint16_t at;
    return length > 4 && ends_with(word, length, "sAnA", true, used) && letter_before(word, length - 4, at) != 's';
}

// Whether the in that ends at n, the i's start, is that of a noun made
// from a verb to name a tool: after a diphthong's first vowel (avain,
// kirjain, näppäin, kerroin, istuin), after ts (valitsin) or el (puhelin,
// elin). A genitive of an i-stem ends so far more rarely (Dubain,
// artikkelin).
bool is_tool_name(const char* word, uint16_t i) {
    uint16_t at;
    const char before = letter_before(word, i, at);
    const char previous = letter_before(word, at, at);
    if (is_vowel(before)) return before != 'i' && before != 'e' && !is_vowel(previous);
    return (before == 's' && previous == 't') || (before == 'l' && previous == 'e');
}

// The case of a word without a possessive suffix.
GrammaticalCase case_without_suffix(const char* word, uint16_t length) {
    uint16_t used;
    for (const NounEnding& row : HARMONIC_ENDINGS)
        if (has_harmonic_ending(word, length, row.ending, used, row.stem_vowels)) return row.grammatical_case;
    // An adverb of time in -isin (arkisin, aamuisin) gives no case.
    if (ends_with(word, length, "isin", true, used)) return NOMINATIVE;
    if (is_illative(word, length)) return ILLATIVE;
    if (length < 3) return NOMINATIVE;
    uint16_t at;
    uint16_t before_at;
    const char last = letter_before(word, length, at);
    const char before = letter_before(word, at, before_at);
    // nA after a vowel or n: päivänä, vuonna; not aina, nor a compound of
    // sana (avainsana, salasana).
    if (has_harmonic_ending(word, length, "nA", used) && length - used > 2 &&
        is_vowel_or_n(letter_before(word, length - used, at)) && !is_sana_compound(word, length))
        return ESSIVE;
    // n after a vowel, but the nen of a nominative (ihminen, toinen) and the
    // in of a tool's name (avain, valitsin, puhelin).
    if (last == 'n' && is_vowel(before) && vowels_in(word, at) >= 2) {
        const bool nen = before == 'e' && letter_before(word, before_at, at) == 'n';
        return nen || (before == 'i' && is_tool_name(word, before_at)) ? NOMINATIVE : GENITIVE;
    }
    // The partitive's A after a vowel (kertaa, päivää, euroa, tuntia), or tA
    // after a long vowel (maaliskuuta, funktiota), after s (lasta, miestä),
    // after n, r or l in a word of two syllables or more (valitsinta,
    // kuorta; not kerta, ranta).
    const bool back = ends_with(word, length, "A", true, used);
    if (!back && !ends_with(word, length, "A", false, used)) return NOMINATIVE;
    uint16_t stem = static_cast<uint16_t>(length - used);
    if (!fits_harmony(word, stem, back)) return NOMINATIVE;
    const char previous = letter_before(word, stem, at);
    if (is_vowel(previous)) return vowels_in(word, stem) >= 2 ? PARTITIVE : NOMINATIVE;
    if (previous != 't') return NOMINATIVE;
    const char consonant = letter_before(word, at, stem);
    if (consonant == 's') return PARTITIVE;
    if (is_vowel(consonant)) return is_vowel(letter_before(word, stem, at)) ? PARTITIVE : NOMINATIVE;
    const bool sonorant = consonant == 'n' || consonant == 'r' || consonant == 'l';
    return sonorant && vowels_in(word, stem) >= 2 ? PARTITIVE : NOMINATIVE;
}

// A case's ending after the stem it takes. In the endings A is a or ä by
// the word's harmony, V the stem's last vowel again (kolme-en, sata-an; see
// after a long one: astee-seen), J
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

char* append(char* out, const char* text) {
    while (*text != 0) *out++ = *text++;
    return out;
}

bool is_vowel_byte(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y' || static_cast<uint8_t>(c) >= 0x80;
}

// A stem that ends in a long vowel takes the illative's seen (asteeseen).
bool ends_in_long_vowel(const char* start, const char* end) {
    return end - start >= 2 && end[-1] == end[-2] && is_vowel_byte(end[-1]) && static_cast<uint8_t>(end[-1]) < 0x80;
}

// A word of one syllable with a long vowel or a diphthong takes -hVn in
// the illative (muuhun, as maahan) and -itA in the plural partitive
// (muita, as maita), where longer stems take -seen (asteeseen) and -jA
// (grammoja).
bool is_one_syllable(const char* start, const char* end) {
    uint16_t syllables = 0;
    for (const char* at = start; at < end; ++at)
        if (is_vowel_byte(*at) && (at == start || !is_vowel_byte(at[-1]))) ++syllables;
    return syllables == 1;
}

}  // namespace

const char* stem_of(const char* stems, StemKind kind, uint16_t& length) {
    const char* stem = stems;
    length = 0;
    for (uint16_t k = 0; k <= kind && *stems != 0; ++k) {
        const char* field = stems;
        while (*stems != 0 && *stems != '/') ++stems;
        if (stems != field) stem = field, length = static_cast<uint16_t>(stems - field);
        if (*stems == '/') ++stems;
    }
    return stem;
}

char* put_inflected(char* out, const char* base, const char* stems, GrammaticalCase grammatical_case,
                    GrammaticalNumber number, bool back) {
    const CaseEnding& ending = CASE_ENDINGS[number][grammatical_case];
    char* const start = out;
    out = append(out, base);
    uint16_t length;
    const char* stem = stem_of(stems, ending.stem, length);
    for (uint16_t i = 0; i < length; ++i) *out++ = stem[i];
    for (const char* e = ending.ending; *e != 0; ++e) {
        const bool after_diphthong = out - start >= 2 && out[-1] == 'i' && is_vowel_byte(out[-2]);
        if (*e == 'V' && ends_in_long_vowel(start, out) && is_one_syllable(start, out)) {
            *out++ = 'h';
            *out = out[-2];
            ++out;
        } else if (*e == 'V' && ends_in_long_vowel(start, out)) {
            out = append(out, "see");
        } else if (*e == 'V') {
            const uint16_t size = static_cast<uint8_t>(out[-1]) >= 0x80 ? 2 : 1;
            for (uint16_t i = 0; i < size; ++i) out[i] = out[i - size];
            out += size;
        } else if (*e == 'J') {
            if (after_diphthong && is_one_syllable(start, out))
                *out++ = 't';
            else if (after_diphthong)
                out[-1] = 'j';
        } else if (*e == 'H') {
            if (after_diphthong) *out++ = 'h';
        } else {
            const char piece[2] = {*e, 0};
            out = put_ending(out, piece, back);
        }
    }
    return out;
}

bool takes_back_endings(const char* word, uint16_t length) {
    for (uint16_t at = length; at-- > 0;) {
        const char c = lower(word, at);
        if (is_back_vowel(c)) return true;
        if (is_front_vowel(c)) return false;
    }
    return false;
}

char* put_ending(char* out, const char* ending, bool back) {
    for (; *ending != 0; ++ending) {
        const char c = *ending;
        if (c == 'A' || c == 'O') {
            if (back) {
                *out++ = c == 'A' ? 'a' : 'o';
            } else {
                *out++ = static_cast<char>(0xC3);
                *out++ = static_cast<char>(c == 'A' ? 0xA4 : 0xB6);
            }
        } else if (c == 'U') {
            *out++ = back ? 'u' : 'y';
        } else {
            *out++ = c;
        }
    }
    return out;
}

// The possessive suffixes a case may carry: -nsA, and a long vowel and n
// after the A of a case (kerralla-an).
const char* const POSSESSIVE_SUFFIXES[] = {"nsA", "An"};

GrammaticalCase case_of_word(const char* word, uint16_t length) {
    if (is_passive(word, length)) return NOMINATIVE;
    // A possessive suffix after a case (kerrallaan, alihakemistoonsa).
    uint16_t used;
    for (const char* suffix : POSSESSIVE_SUFFIXES) {
        if (!has_harmonic_ending(word, length, suffix, used)) continue;
        uint16_t at;
        const bool after_a = letter_before(word, static_cast<uint16_t>(length - used), at) ==
                             lower(word, static_cast<uint16_t>(length - 2));
        if (suffix[0] == 'A' && !after_a) continue;
        const uint16_t stem = static_cast<uint16_t>(length - used);
        // -nsA takes the illative's n: taloo-nsa.
        const char last = letter_before(word, stem, at);
        if (suffix[0] == 'n' && is_vowel(last) && letter_before(word, at, at) == last) return ILLATIVE;
        const GrammaticalCase before = case_without_suffix(word, stem);
        if (before != NOMINATIVE && before != GENITIVE) return before;
    }
    return case_without_suffix(word, length);
}

GrammaticalCase case_of_colon_ending(const char* ending, uint16_t length) {
    if (length == 0 || length > COLON_ENDING_MAX) return NOMINATIVE;
    // n, ien, jen, den, ten: a genitive; any other ending in n (een, iin,
    // hin, seen) an illative, as the numeral's own stem would show it.
    const char last = lower(ending, static_cast<uint16_t>(length - 1));
    const char before = length == 3 && lower(ending, 1) == 'e' ? lower(ending, 0) : 0;
    if (last == 'n' && length > 1)
        return before == 'i' || before == 'j' || before == 'd' || before == 't' ? GENITIVE : ILLATIVE;
    // Any other after a stem of two vowels in the ending's harmony: aa-lla,
    // ää-llä, aa-ta.
    char word[COLON_ENDING_MAX + 4];
    const bool back = takes_back_endings(ending, length);
    char* end = put_ending(word, "AA", back);
    for (uint16_t i = 0; i < length; ++i) *end++ = ending[i];
    return case_of_word(word, static_cast<uint16_t>(end - word));
}

const char* const CASE_NAMES[CASE_COUNT] = {
    "nominative", "genitive", "partitive", "essive",   "translative", "inessive",   "elative",
    "illative",   "adessive", "ablative",  "allative", "abessive",    "comitative", "instructive",
};

GrammaticalCase case_named(const char* name) {
    for (uint16_t c = 0; c < CASE_COUNT; ++c)
        if (is_written_as(name, length_of(name), CASE_NAMES[c])) return static_cast<GrammaticalCase>(c);
    return NOMINATIVE;
}

