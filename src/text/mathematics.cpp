#include "text/mathematics.h"

#include "text/counted_word_output.h"
#include "text/normaliser_output.h"
#include "text/number_words.h"
#include "text/numeral_output.h"
#include "text/symbol_words.h"
#include "text/text_scan.h"

namespace {

// The farthest an equation's = is looked for from a minus.
const uint16_t EQUATION_REACH = 48;

// The longest argument of a function in brackets, f(x, y, z).
const uint16_t FUNCTION_ARGUMENT_MAX = 12;

// Whether the letter at at stands alone as a variable: no letter beside it
// (x, 2x, f(x); not a word).
bool is_variable_at(uint16_t at) {
    return is_ascii_letter(static_cast<uint8_t>(char_at(at))) && (at == 0 || !is_letter_at(at - 1)) &&
           !is_letter_at(at + 1);
}

// Whether the byte at at may stand in an equation: a digit, a space, a
// variable, an operator or a bracket, or a character beyond ASCII that is
// no letter (×, ÷, ², √).
bool in_equation_at(uint16_t at) {
    const char c = char_at(at);
    if (is_digit_at(at) || c == ' ' || is_variable_at(at)) return true;
    for (const char* mark = "+-=()*/^,."; *mark != 0; ++mark)
        if (c == *mark) return true;
    return static_cast<uint8_t>(c) >= 0x80 && !is_letter_at(at) && !(at > 0 && is_letter_at(at - 1));
}

bool equation_around(uint16_t at) {
    for (uint16_t back = at; back > 0 && at - back < EQUATION_REACH && in_equation_at(back - 1); --back)
        if (char_at(back - 1) == '=') return true;
    for (uint16_t ahead = static_cast<uint16_t>(at + 1); ahead - at < EQUATION_REACH && in_equation_at(ahead); ++ahead)
        if (char_at(ahead) == '=') return true;
    return false;
}

// The digit that the superscript at at stands for, '-' for its minus, '+'
// for its plus, or 0; its bytes in size.
char superscript_at(uint16_t at, uint16_t& size) {
    const uint8_t lead = static_cast<uint8_t>(char_at(at));
    const uint8_t second = static_cast<uint8_t>(char_at(at + 1));
    const uint8_t third = static_cast<uint8_t>(char_at(at + 2));
    size = 2;
    if (lead == 0xC2 && (second == 0xB2 || second == 0xB3)) return static_cast<char>('2' + second - 0xB2);
    if (lead == 0xC2 && second == 0xB9) return '1';
    size = 3;
    if (lead == 0xE2 && second == 0x81 && (third == 0xB0 || (third >= 0xB4 && third <= 0xB9)))
        return static_cast<char>('0' + third - 0xB0);
    if (lead == 0xE2 && second == 0x81 && third == 0xBB) return '-';
    if (lead == 0xE2 && second == 0x81 && third == 0xBA) return '+';
    return 0;
}

// The elements' symbols of two letters, each followed by a space.
const char TWO_LETTER_ELEMENTS[] =
    "He Li Be Ne Na Mg Al Si Cl Ar Ca Sc Ti Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr Rb Sr Zr Nb Mo Tc Ru Rh Pd Ag "
    "Cd In Sn Sb Te Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta Re Os Ir Pt Au Hg Tl Pb Bi Po At "
    "Rn Fr Ra Ac Th Pa Np Pu Am Cm Bk Cf Es Fm Md No Lr Rf Db Sg Bh Hs Mt Ds Rg Cn Nh Fl Mc Lv Ts Og ";

bool is_two_letter_element(char capital, char small) {
    for (const char* symbol = TWO_LETTER_ELEMENTS; *symbol != 0; symbol += 3)
        if (symbol[0] == capital && symbol[1] == small) return true;
    return false;
}

bool is_ascii_upper(char c) { return c >= 'A' && c <= 'Z'; }

// Whether what ends at at takes a charge: an element's symbol (Ca, H) or
// a formula's subscript (SO₄).
bool charged_before(uint16_t at) {
    if (at >= 3 && char_at(at - 3) == '\xe2' && char_at(at - 2) == '\x82') return true;
    if (at >= 1 && is_ascii_upper(char_at(at - 1))) return true;
    return at >= 2 && is_lower_ascii(char_at(at - 1)) && is_two_letter_element(char_at(at - 2), char_at(at - 1));
}

// Where an ion's charge in superscripts at at ends (²⁺, ⁻, ³⁻): digits, if
// any, and a sign; at where there is none.
uint16_t charge_end(uint16_t at) {
    uint16_t size;
    uint16_t end = at;
    while (superscript_at(end, size) >= '0' && superscript_at(end, size) <= '9')
        end = static_cast<uint16_t>(end + size);
    const char sign = superscript_at(end, size);
    return sign == '+' || sign == '-' ? static_cast<uint16_t>(end + size) : at;
}

}  // namespace

bool formula_letters(uint16_t at, uint16_t end) {
    if (at >= end) return false;
    if (is_lower_ascii(char_at(at))) {
        if (end - at < 2 || end - at > 3) return false;
        for (uint16_t i = static_cast<uint16_t>(at + 1); i < end; ++i)
            if (!is_ascii_upper(char_at(i)) || is_vowel_at(i)) return false;
        return true;
    }
    // An element's symbol before an ion's charge (Ca²⁺, Na⁺: see aa, än aa).
    if (charge_end(end) != end && end - at <= 2 &&
        (end - at == 1 || is_two_letter_element(char_at(at), char_at(at + 1))))
        return true;
    uint16_t symbols = 0;
    bool two_letters = false;
    for (uint16_t i = at; i < end; ++symbols) {
        if (!is_ascii_upper(char_at(i))) return false;
        if (is_lower_ascii(char_at(i + 1)) && i + 1 < end) {
            // A symbol's small letter is its last: a word's (Kissa) is not.
            if (i + 2 < end && !is_ascii_upper(char_at(i + 2))) return false;
            if (!is_two_letter_element(char_at(i), char_at(i + 1))) return false;
            two_letters = true;
            i = static_cast<uint16_t>(i + 2);
        } else {
            ++i;
        }
    }
    return symbols >= 2 && two_letters;
}

bool function_bracket_at(uint16_t at) {
    uint16_t open = at;
    for (uint16_t back = 0; char_at(open) != '(' && back < FUNCTION_ARGUMENT_MAX && open > 0; ++back) --open;
    if (char_at(open) != '(' || open == 0 || !is_variable_at(open - 1)) return false;
    for (uint16_t inside = static_cast<uint16_t>(open + 1); inside - open <= FUNCTION_ARGUMENT_MAX; ++inside) {
        const char c = char_at(inside);
        if (c == ')') return inside > open + 1 && (at == open || at == inside);
        if (!is_digit_at(inside) && !is_variable_at(inside) && c != ',' && c != ' ') return false;
    }
    return false;
}

bool minus_at(uint16_t at) {
    if (at < 2 || char_at(at - 1) != ' ' || char_at(at + 1) != ' ') return false;
    const char before = char_at(at - 2);
    const char after = char_at(at + 2);
    const bool term_before =
        is_digit_at(at - 2) || is_variable_at(at - 2) || before == ')' || static_cast<uint8_t>(before) >= 0x80;
    const bool term_after = is_digit_at(at + 2) || is_variable_at(at + 2) || after == '(';
    return term_before && term_after && equation_around(at);
}

uint16_t read_power(uint16_t at) {
    // A charge after an element or a formula: its digits, then plus or
    // miinus (Ca²⁺: kaksi plus, SO₄²⁻: kaksi miinus).
    if (const uint16_t charge = charge_end(at); charge != at && charged_before(at)) {
        char digits[NUMBER_DIGITS_MAX];
        uint16_t count = 0;
        uint16_t size;
        uint16_t sign = at;
        for (char digit; (digit = superscript_at(sign, size)) >= '0' && count < NUMBER_DIGITS_MAX;) {
            digits[count++] = digit;
            sign = static_cast<uint16_t>(sign + size);
        }
        if (count > 0) output_cardinal(digits, count);
        output_words(superscript_at(sign, size) == '+' ? symbol_word("+", 1) : MINUS_WORD);
        return charge;
    }
    char digits[NUMBER_DIGITS_MAX];
    uint16_t count = 0;
    uint16_t size;
    uint16_t end = at;
    const bool negative = superscript_at(at, size) == '-';
    if (negative) end = static_cast<uint16_t>(end + size);
    for (char digit; count < NUMBER_DIGITS_MAX && (digit = superscript_at(end, size)) != 0 && digit != '-';) {
        digits[count++] = digit;
        end = static_cast<uint16_t>(end + size);
    }
    if (count == 0) return at;
    if (count == 1 && !negative) {
        output_words(symbol_word(at_text(at), static_cast<uint16_t>(end - at)));
    } else {
        output_words(symbol_word("^", 1));
        if (negative) output_words(MINUS_WORD);
        output_cardinal(digits, count);
    }
    // A unit after a power counts the number it makes (1,2 × 10⁻³ mol/l:
    // potenssiin miinus kolme moolia litrassa).
    return read_counted_word(end, false, true, NOMINATIVE);
}
