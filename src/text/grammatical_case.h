// Finnish cases: the fourteen of a noun or a numeral, the endings that make
// them with their two vowel harmonies, and the case that a written ending
// gives (the noun after a number, an ending after a colon: 10 %:lla).
#ifndef FM_LUKIJA_GRAMMATICAL_CASE_H
#define FM_LUKIJA_GRAMMATICAL_CASE_H

#include <cstdint>

// In the order a Finnish grammar lists them.
enum GrammaticalCase : uint8_t {
    NOMINATIVE,
    GENITIVE,
    PARTITIVE,
    ESSIVE,
    TRANSLATIVE,
    INESSIVE,
    ELATIVE,
    ILLATIVE,
    ADESSIVE,
    ABLATIVE,
    ALLATIVE,
    ABESSIVE,
    COMITATIVE,
    INSTRUCTIVE,
};

const uint16_t CASE_COUNT = 14;

// The cases' English names in small letters, as the tables under data/
// write them (nominative ... instructive).
extern const char* const CASE_NAMES[CASE_COUNT];

// The case whose name is name; NOMINATIVE for any other text.
GrammaticalCase case_named(const char* name);

enum GrammaticalNumber : uint8_t { SINGULAR, PLURAL };

// The stems a word's forms are made from, as a grammar teaches them: the
// nominative; the weak grade (yhde-n, kahde-ssa); the strong (yhte-nä,
// yhte-en); the partitive's (yht-ä, tuhatt-a); the plural's (yksi-nä,
// sato-ja) and its weak grade (sado-issa); and the plural genitive's
// (miljardi-en beside miljarde-ja).
enum StemKind : uint8_t { NOMINATIVE_STEM, WEAK, STRONG, PARTITIVE_STEM, PLURAL_STEM, PLURAL_WEAK, PLURAL_GENITIVE };

// A word's stems are one text, the stems apart by '/' in the order of
// StemKind; a stem left empty or out is the one before it ("kolme////kolmi":
// kolme- in the singular, kolmi- in the plural). The stem of kind, its
// length in length.
const char* stem_of(const char* stems, StemKind kind, uint16_t& length);

// Writes the word that base and stems make in the case and number, its
// endings in back harmony or front, and returns the end of what it wrote.
char* put_inflected(char* out, const char* base, const char* stems, GrammaticalCase grammatical_case,
                    GrammaticalNumber number, bool back);

// Whether the length bytes at word take back-vowel endings (talossa, not
// kylässä): the last of a o u or ä ö y decides, as in a compound its last
// part does; a word of e and i only takes front endings (metrissä).
bool takes_back_endings(const char* word, uint16_t length);

// Writes ending, in which A, O and U stand for the vowels that harmony
// chooses (a/ä, o/ö, u/y), and returns the end of what it wrote.
char* put_ending(char* out, const char* ending, bool back);

// The case that the ending of the length bytes at word gives it, a noun or
// an adjective in the singular (kilometrin, päivässä, kertaa): the ending in
// the word's harmony after a stem of a syllable or more; NOMINATIVE where
// no ending is seen.
GrammaticalCase case_of_word(const char* word, uint16_t length);

// The case of an ending written after a colon, without the colon (n, lla,
// ssä, ksi, een, hin): the ending alone, with no stem to see.
GrammaticalCase case_of_colon_ending(const char* ending, uint16_t length);

#endif
