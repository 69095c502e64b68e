#include "text/word_scan.h"

#include "text/byte_classes.h"
#include "text/text_scan.h"

namespace {

bool is_name_character_at(uint16_t at) { return is_letter_at(at) || is_digit_at(at); }

// Where a Finnish word joins the address from at to end as a compound's
// last part (config.txt-tiedosto, www.debian.org-sivulla): the hyphen
// after a name with a full stop in it, letters alone after the hyphen;
// end where none does.
uint16_t compound_hyphen(uint16_t at, uint16_t end) {
    bool dotted = false;
    for (uint16_t i = at; i < end; ++i) {
        const char c = char_at(i);
        if (c == '/')
            dotted = false;
        else if (c == '.')
            dotted = true;
        else if (c == '-' && dotted && is_letter_at(i + 1) && letters_end(static_cast<uint16_t>(i + 1)) == end)
            return i;
    }
    return end;
}

}  // namespace

bool has_vowel(uint16_t at, uint16_t end) {
    for (; at < end; at = static_cast<uint16_t>(at + character_size_at(at)))
        if (is_vowel_at(at)) return true;
    return false;
}

uint16_t address_end(uint16_t at) {
    uint16_t end = at;
    while (end < scan_length && !is_space_at(end) && !is_quote_at(end)) ++end;
    for (;;) {
        const char c = char_at(end - 1);
        const bool closing = c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?' || c == ')' ||
                             c == ']' || c == '>' || c == '"' || c == '\'';
        if (end == at || !closing) return compound_hyphen(at, end);
        --end;
    }
}

bool address_with_first_name(uint16_t at, uint16_t name_end) {
    // Every address has one of these marks right after its first name, and
    // goes on after it: a word that ends a sentence or a clause with it is
    // none.
    if (!is_address_mark(char_at(name_end))) return false;
    if (name_end + 1 >= scan_length || is_space_at(name_end + 1)) return false;
    // An address may stand in brackets, angle brackets too (<https://...>).
    if (at > 0 && !is_space_at(at - 1) && !is_quote_at(at - 1) && char_at(at - 1) != '(' && char_at(at - 1) != '<')
        return false;
    const uint16_t end = address_end(at);
    if (end - at >= 4 && lower_ascii(char_at(at)) == 'w' && lower_ascii(char_at(at + 1)) == 'w' &&
        lower_ascii(char_at(at + 2)) == 'w' && char_at(at + 3) == '.')
        return true;
    bool at_sign = false;
    for (uint16_t i = at + 1; i + 1 < end; ++i) {
        const char c = char_at(i);
        if (c == ':' && char_at(i + 1) == '/' && char_at(i + 2) == '/') return true;
        if (c == '@' && is_name_character_at(i - 1) && is_name_character_at(i + 1)) at_sign = true;
        if (c == '.' && at_sign) return true;
        if (c == '.' && is_lower_ascii(char_at(i - 1)) && is_lower_ascii(char_at(i + 1))) return true;
    }
    return false;
}

bool path_starts_at(uint16_t at) {
    if (char_at(at) == '~') return char_at(at + 1) == '/';
    const bool name_start = at == 0 || is_space_at(at - 1) || is_quote_at(at - 1) || char_at(at - 1) == '*';
    if (char_at(at) == '.') {
        const char next = char_at(at + 1);
        const bool quoted = at > 0 && is_quote_at(at - 1);
        return name_start && (is_lower_ascii(next) || (quoted && next >= 'A' && next <= 'Z') || next == '/' ||
                              (next == '.' && char_at(at + 2) == '/'));
    }
    if (char_at(at) != '/' || !is_letter_at(at + 1) || !name_start) return false;
    const uint16_t end = address_end(at);
    for (uint16_t i = static_cast<uint16_t>(at + 1); i < end; ++i)
        if (char_at(i) == '/') return true;
    return false;
}

bool address_starts_at(uint16_t at) {
    uint16_t name_end = at;
    for (uint16_t end = digits_end(letters_end(at)); end > name_end; end = digits_end(letters_end(end))) name_end = end;
    return address_with_first_name(at, name_end);
}
