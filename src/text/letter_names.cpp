#include "text/letter_names.h"

// The names Finnish speakers spell with: F, L, M, N, R, S and X with an ä
// before them ("äf", "äl", "äks"), W as "kaksoisvee", Z as "tset", and Å
// as "oo", its short name in a spelled word (in full "ruotsalainen oo").
// clang-format off
const char* const LETTER_NAMES[29] = {
    "aa", "bee", "see", "dee", "ee", "äf", "gee", "hoo", "ii", "jii", "koo", "äl", "äm", "än", "oo",
    "pee", "kuu", "är", "äs", "tee", "uu", "vee", "kaksoisvee", "äks", "yy", "tset", "oo", "ää", "öö",
};
// clang-format on

namespace {

// Where Å, Ä and Ö stand after Z.
const uint16_t NORDIC_LETTERS = 26;
// A small letter's code point above its capital's, in ASCII and Latin-1.
const uint32_t SMALL_OFFSET = 0x20;

}  // namespace

const char* letter_name(uint32_t code_point) {
    if ((code_point >= 'a' && code_point <= 'z') || (code_point >= 0xE0 && code_point <= 0xFE)) {
        code_point -= SMALL_OFFSET;
    }
    if (code_point >= 'A' && code_point <= 'Z') return LETTER_NAMES[code_point - 'A'];
    if (code_point == 0xC5) return LETTER_NAMES[NORDIC_LETTERS];      // Å
    if (code_point == 0xC4) return LETTER_NAMES[NORDIC_LETTERS + 1];  // Ä
    if (code_point == 0xD6) return LETTER_NAMES[NORDIC_LETTERS + 2];  // Ö
    return nullptr;
}
