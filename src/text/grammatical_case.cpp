#include "text/grammatical_case.h"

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
// tail first: ssA before sA would be, stA before tA. ttA is the partitive
// (vuotta, astetta) far more often than the abessive.
struct NounEnding {
    const char* ending;
    GrammaticalCase grammatical_case;
};

// clang-format off
const NounEnding HARMONIC_ENDINGS[] = {
    {"ssA", INESSIVE}, {"stA", ELATIVE}, {"llA", ADESSIVE}, {"ltA", ABLATIVE},
    {"lle", ALLATIVE}, {"ksi", TRANSLATIVE}, {"ttA", PARTITIVE},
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

// The ending in the word's harmony, after a stem of two vowels or more
// (talo-ssa, maa-sta; not villa, kulta, yksi, lasta).
bool has_harmonic_ending(const char* word, uint16_t length, const char* ending, uint16_t& used) {
    for (const bool back : HARMONIES) {
        if (!ends_with(word, length, ending, back, used)) continue;
        const uint16_t stem = static_cast<uint16_t>(length - used);
        if (fits_harmony(word, stem, back) && vowels_in(word, stem) >= 2) return true;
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

// The case of a word without a possessive suffix.
GrammaticalCase case_without_suffix(const char* word, uint16_t length) {
    uint16_t used;
    // The partitive of a noun in -us or -ys (kirjoitusta, linkitystä), not
    // an elative.
    if (has_harmonic_ending(word, length, "tUstA", used)) return PARTITIVE;
    for (const NounEnding& row : HARMONIC_ENDINGS)
        if (has_harmonic_ending(word, length, row.ending, used)) return row.grammatical_case;
    if (is_illative(word, length)) return ILLATIVE;
    if (length < 3) return NOMINATIVE;
    uint16_t at;
    uint16_t before_at;
    const char last = letter_before(word, length, at);
    const char before = letter_before(word, at, before_at);
    // nA after a vowel or n: päivänä, vuonna.
    if (has_harmonic_ending(word, length, "nA", used) && is_vowel_or_n(letter_before(word, length - used, at)))
        return ESSIVE;
    // n after a vowel, but the nen of a nominative (ihminen, toinen).
    if (last == 'n' && is_vowel(before) && vowels_in(word, at) >= 2) {
        const bool nen = before == 'e' && letter_before(word, before_at, at) == 'n';
        return nen ? NOMINATIVE : GENITIVE;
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

}  // namespace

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
    // A possessive suffix after a case (kerrallaan, alihakemistoonsa).
    uint16_t used;
    for (const char* suffix : POSSESSIVE_SUFFIXES) {
        if (!has_harmonic_ending(word, length, suffix, used)) continue;
        uint16_t at;
        const bool after_a = letter_before(word, static_cast<uint16_t>(length - used), at) ==
                             lower(word, static_cast<uint16_t>(length - 2));
        if (suffix[0] == 'A' && !after_a) continue;
        const GrammaticalCase before = case_without_suffix(word, static_cast<uint16_t>(length - used));
        if (before != NOMINATIVE && before != GENITIVE) return before;
    }
    return case_without_suffix(word, length);
}

GrammaticalCase case_of_colon_ending(const char* ending, uint16_t length) {
    uint16_t used;
    for (const NounEnding& row : HARMONIC_ENDINGS) {
        for (const bool back : HARMONIES)
            if (ends_with(ending, length, row.ending, back, used) && used == length) return row.grammatical_case;
    }
    if (length == 0) return NOMINATIVE;
    const char last = lower(ending, static_cast<uint16_t>(length - 1));
    if (last == 'n') {
        // n, ien, jen, den, ten: a genitive; any other (een, iin, hin, seen) an
        // illative.
        const char before = length >= 3 ? lower(ending, static_cast<uint16_t>(length - 3)) : 0;
        const bool genitive = length == 1 || (length == 3 && lower(ending, 1) == 'e' &&
                                              (before == 'i' || before == 'j' || before == 'd' || before == 't'));
        return genitive ? GENITIVE : ILLATIVE;
    }
    for (const bool back : HARMONIES) {
        if (ends_with(ending, length, "nA", back, used) && used == length) return ESSIVE;
        if (ends_with(ending, length, "A", back, used)) return PARTITIVE;
    }
    return NOMINATIVE;
}
