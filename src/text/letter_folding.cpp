#include "text/letter_folding.h"

namespace {

const uint32_t FIRST_FOLDED = 0xC0;
const uint32_t LAST_FOLDED = 0x17F;

// Each letter to what a Finnish reader says for it, made of the chip's
// letters; capitals fold to capitals, so a word in capitals stays one.
// The diacritic goes where the base letter is near enough (é, ā, ł, ř).
// Å is "O", Æ "Ä", Ø and Œ "Ö", Ü "Y", Hungarian Ő and Ű "Ö" and "Y".
// Sounds Finnish lacks take the nearest it has: Ñ "NJ" (as in Espanja),
// Ç "S", ß "ss", Þ "TH", Ð "D", Đ "DJ" (Djokovic, as Finnish writes him);
// Č, Ć, Ĉ, Ċ and Romanian Ţ are "TS", the nearest the chip comes to tš (it
// says z as t s too); Š, Ş, Ś, Ŝ and Ž, Ź, Ż are "S", as Finnish adapts
// them (sampoo, samppanja). Ŋ is "NG", Ĳ "IJ". × and ÷ are no letters.
// clang-format off
const char FOLDED_LETTERS[LAST_FOLDED - FIRST_FOLDED + 1][3] = {
    // U+00C0 À Á Â Ã Ä Å Æ Ç
    "A", "A", "A", "A", "Ä", "O", "Ä", "S",
    // U+00C8 È É Ê Ë Ì Í Î Ï
    "E", "E", "E", "E", "I", "I", "I", "I",
    // U+00D0 Ð Ñ Ò Ó Ô Õ Ö ×
    "D", "NJ", "O", "O", "O", "O", "Ö", "",
    // U+00D8 Ø Ù Ú Û Ü Ý Þ ß
    "Ö", "U", "U", "U", "Y", "Y", "TH", "ss",
    // U+00E0 à á â ã ä å æ ç
    "a", "a", "a", "a", "ä", "o", "ä", "s",
    // U+00E8 è é ê ë ì í î ï
    "e", "e", "e", "e", "i", "i", "i", "i",
    // U+00F0 ð ñ ò ó ô õ ö ÷
    "d", "nj", "o", "o", "o", "o", "ö", "",
    // U+00F8 ø ù ú û ü ý þ ÿ
    "ö", "u", "u", "u", "y", "y", "th", "y",
    // U+0100 Ā ā Ă ă Ą ą Ć ć
    "A", "a", "A", "a", "A", "a", "TS", "ts",
    // U+0108 Ĉ ĉ Ċ ċ Č č Ď ď
    "TS", "ts", "TS", "ts", "TS", "ts", "D", "d",
    // U+0110 Đ đ Ē ē Ĕ ĕ Ė ė
    "DJ", "dj", "E", "e", "E", "e", "E", "e",
    // U+0118 Ę ę Ě ě Ĝ ĝ Ğ ğ
    "E", "e", "E", "e", "G", "g", "G", "g",
    // U+0120 Ġ ġ Ģ ģ Ĥ ĥ Ħ ħ
    "G", "g", "G", "g", "H", "h", "H", "h",
    // U+0128 Ĩ ĩ Ī ī Ĭ ĭ Į į
    "I", "i", "I", "i", "I", "i", "I", "i",
    // U+0130 İ ı Ĳ ĳ Ĵ ĵ Ķ ķ
    "I", "i", "IJ", "ij", "J", "j", "K", "k",
    // U+0138 ĸ Ĺ ĺ Ļ ļ Ľ ľ Ŀ
    "k", "L", "l", "L", "l", "L", "l", "L",
    // U+0140 ŀ Ł ł Ń ń Ņ ņ Ň
    "l", "L", "l", "N", "n", "N", "n", "N",
    // U+0148 ň ŉ Ŋ ŋ Ō ō Ŏ ŏ
    "n", "n", "NG", "ng", "O", "o", "O", "o",
    // U+0150 Ő ő Œ œ Ŕ ŕ Ŗ ŗ
    "Ö", "ö", "Ö", "ö", "R", "r", "R", "r",
    // U+0158 Ř ř Ś ś Ŝ ŝ Ş ş
    "R", "r", "S", "s", "S", "s", "S", "s",
    // U+0160 Š š Ţ ţ Ť ť Ŧ ŧ
    "S", "s", "TS", "ts", "T", "t", "T", "t",
    // U+0168 Ũ ũ Ū ū Ŭ ŭ Ů ů
    "U", "u", "U", "u", "U", "u", "U", "u",
    // U+0170 Ű ű Ų ų Ŵ ŵ Ŷ ŷ
    "Y", "y", "U", "u", "W", "w", "Y", "y",
    // U+0178 Ÿ Ź ź Ż ż Ž ž ſ
    "Y", "S", "s", "S", "s", "S", "s", "s",
};

// Ranges of marks and what each mark of the range folds to.
struct MarkFolding {
    uint16_t first;
    uint16_t last;
    const char* folded;
};

const MarkFolding MARK_FOLDINGS[] = {
    {0x00A0, 0x00A0, " "},    // no-break space
    {0x00AB, 0x00AB, "\""},   // «
    {0x00AD, 0x00AD, ""},     // soft hyphen
    {0x00B4, 0x00B4, "'"},    // ´, typed for an apostrophe
    {0x00BB, 0x00BB, "\""},   // »
    {0x2000, 0x200A, " "},    // en quad to hair space: figure, thin, ...
    {0x200B, 0x200D, ""},     // zero-width space, non-joiner, joiner
    {0x2010, 0x2015, "-"},    // hyphen, non-breaking hyphen, dashes, bar
    {0x2018, 0x201B, "'"},    // ‘ ’ ‚ ‛
    {0x201C, 0x201F, "\""},   // “ ” „ ‟
    {0x2022, 0x2022, "-"},    // bullet, a list's item set apart as by a dash
    {0x2026, 0x2026, "..."},  // …
    {0x202F, 0x202F, " "},    // narrow no-break space
    {0x2032, 0x2032, "'"},    // prime
    {0x2033, 0x2033, "\""},   // double prime
    {0x2039, 0x203A, "'"},    // ‹ ›
    {0x205F, 0x205F, " "},    // medium mathematical space
    {0x2060, 0x2060, ""},     // word joiner
    {0x2192, 0x2192, "-"},    // rightwards arrow: Helsinki → Tampere
    {0x2212, 0x2212, "-"},    // minus sign
    {0xFEFF, 0xFEFF, ""},     // zero-width no-break space
};
// clang-format on

}  // namespace

const char* folded_letter(uint32_t code_point) {
    if (code_point < FIRST_FOLDED || code_point > LAST_FOLDED) return nullptr;
    const char* folded = FOLDED_LETTERS[code_point - FIRST_FOLDED];
    return folded[0] != 0 ? folded : nullptr;
}

const char* folded_mark(uint32_t code_point) {
    for (const MarkFolding& row : MARK_FOLDINGS) {
        if (code_point >= row.first && code_point <= row.last) return row.folded;
    }
    return nullptr;
}
