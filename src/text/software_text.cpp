/*
 * Recognises the marks of software's texts at a position of the scanned text, reading it through
 * char_at and keeping no state. A function that gives an end returns the at it was given where
 * nothing matches, so a larger result is the sign of a match. Markup and placeholders overlap: <b>
 * meets the test of placeholder_opens_at too, so a caller that treats the two differently has to
 * ask markup_tag_end first.
 */
#include "text/software_text.h"

#include "data/tsv_table.h"
#include "text/byte_classes.h"
#include "text/number_case.h"
#include "text/text_scan.h"
#include "text/word_scan.h"

namespace {

// A directive's conversion: printf's (%s, %d, %x) and strftime's (%Y, %H,
// %b), a letter each.
bool is_conversion(char c) { return is_ascii_letter(c); }

bool is_length_modifier(char c) { return c == 'l' || c == 'h' || c == 'z' || c == 'j' || c == 't' || c == 'L'; }

// The tags of the markup that messages hold, none longer than this.
const char* const MARKUP_TAGS[] = {"b",   "i",  "u",    "a",      "tt",   "br",  "p",  "big", "small", "sub",
                                   "sup", "em", "span", "strong", "code", "kbd", "li", "ul",  "ol"};

bool is_line_end(char c) { return c == '\n' || c == 0; }

}  // namespace

uint16_t format_directive_end(uint16_t at) {
    if (char_at(at) != '%') return at;
    // %% writes one % sign: the first is read as the sign, the second not,
    // and a directive may follow the pair (%%%s).
    uint16_t signs_before = 0;
    while (signs_before < at && char_at(at - signs_before - 1) == '%') ++signs_before;
    if (signs_before % 2 == 1) return static_cast<uint16_t>(at + 1);
    uint16_t end = static_cast<uint16_t>(at + 1);
    if (char_at(end) == '(') {
        while (is_letter_at(end + 1) || char_at(end + 1) == '_') ++end;
        if (char_at(end + 1) != ')') return at;
        end = static_cast<uint16_t>(end + 2);
    }
    // A position (1$), flags, a width and a precision.
    const uint16_t digits = digits_end(end);
    // Digits are a position only with $ after them; otherwise end stays and they are read again
    // below, as in %08x, where 0 is a flag and 8 the width.
    if (char_at(digits) == '$') end = static_cast<uint16_t>(digits + 1);
    while (char_at(end) == '-' || char_at(end) == '+' || char_at(end) == '#' || char_at(end) == '0' ||
           char_at(end) == '\'')
        ++end;
    // A width and a precision, given or taken from an argument (%.*s).
    end = char_at(end) == '*' ? static_cast<uint16_t>(end + 1) : digits_end(end);
    if (char_at(end) == '.')
        end = char_at(end + 1) == '*' ? static_cast<uint16_t>(end + 2) : digits_end(static_cast<uint16_t>(end + 1));
    while (is_length_modifier(char_at(end))) ++end;
    // The conversion is one letter with no letter or digit after it: %d km passes, while in %sana
    // the a refuses the directive.
    if (!is_conversion(char_at(end)) || is_letter_at(end + 1) || is_digit_at(end + 1)) return at;
    // The result is not checked, so this relies on colon_case_at setting ending_end in either
    // case, to the position it was given where no ending follows.
    uint16_t ending_end;
    colon_case_at(static_cast<uint16_t>(end + 1), ending_end);
    return ending_end;
}

uint16_t markup_tag_end(uint16_t at) {
    if (char_at(at) != '<') return at;
    uint16_t name = static_cast<uint16_t>(at + 1);
    if (char_at(name) == '/') ++name;
    const uint16_t name_end = letters_end(name);
    bool known = false;
    for (const char* tag : MARKUP_TAGS) {
        uint16_t i = 0;
        while (tag[i] != 0 && name + i < name_end && (char_at(name + i) | 0x20) == tag[i]) ++i;
        // Both the tag and the name must be used up: against <br> the tag b stops at i = 1 with
        // the r left over, and br matches at i = 2.
        known = known || (tag[i] == 0 && name + i == name_end);
    }
    if (!known) return at;
    uint16_t end = name_end;
    while (!is_line_end(char_at(end)) && char_at(end) != '>' && char_at(end) != '<') ++end;
    return char_at(end) == '>' ? static_cast<uint16_t>(end + 1) : at;
}

bool placeholder_opens_at(uint16_t at) {
    if (char_at(at) != '<' || !is_letter_at(at + 1)) return false;
    for (uint16_t end = static_cast<uint16_t>(at + 1); !is_line_end(char_at(end)); ++end) {
        // A second < before any > leaves this one a bare sign, as the nearer < is the one that can
        // open the placeholder.
        if (char_at(end) == '<') return false;
        if (char_at(end) == '>') return true;
    }
    return false;
}

bool placeholder_closes_at(uint16_t at) {
    if (char_at(at) != '>' || at == 0 || is_space_at(at - 1)) return false;
    for (uint16_t start = at; start > 0 && !is_line_end(char_at(start - 1));) {
        --start;
        if (char_at(start) == '>') return false;
        if (char_at(start) == '<') return is_letter_at(start + 1);
    }
    return false;
}

bool option_dashes_at(uint16_t at) {
    return char_at(at) == '-' && char_at(at + 1) == '-' && is_letter_at(at + 2) && (at == 0 || is_space_at(at - 1));
}

namespace {

// Whether at is a word's start: the line's, or after a space or an opening
// bracket, quote or bar ([-v|--verbose]).
bool word_starts_at(uint16_t at) {
    if (at == 0) return true;
    const char before = char_at(at - 1);
    return is_space_at(at - 1) || before == '[' || before == '(' || before == '|' || before == '"';
}

}  // namespace

uint16_t short_options_end(uint16_t at) {
    if (char_at(at) != '-' || !word_starts_at(at)) return at;
    uint16_t end = static_cast<uint16_t>(at + 1);
    while (is_lower_ascii(char_at(end))) ++end;
    const char after = char_at(end);
    const bool closed = end >= scan_length || is_space_at(end) || after == ',' || after == '.' || after == ']' ||
                        after == ')' || after == '|' || after == '=' || after == '"';
    if (end - at < 3 || !closed) return at;
    // The length counts the dash, so 3 means two letters: -la passes in spite of its vowel, -osa
    // with 4 is refused, and -lmsp passes as it has no vowel. After [ or | vowels do not matter,
    // so [-ahr] passes.
    const bool in_synopsis = at > 0 && (char_at(at - 1) == '[' || char_at(at - 1) == '|');
    return !in_synopsis && end - at > 3 && has_vowel(static_cast<uint16_t>(at + 1), end) ? at : end;
}

bool accelerator_mark_at(uint16_t at) { return char_at(at) == '&' && is_letter_at(at + 1) && word_starts_at(at); }

uint16_t hexadecimal_directive_end(uint16_t at) {
    if (char_at(at) != '0' || lower_ascii(char_at(at + 1)) != 'x' || (at > 0 && is_letter_at(at - 1))) return at;
    const uint16_t end = format_directive_end(static_cast<uint16_t>(at + 2));
    // No directive comes back as at + 2, which must become at here, or the 0x alone would seem a
    // match.
    return end == at + 2 ? at : end;
}

bool menu_path_mark_at(uint16_t at) {
    if (char_at(at) != '>' || at < 3 || !is_space_at(at - 1) || !is_space_at(at + 1)) return false;
    const uint16_t next = static_cast<uint16_t>(at + 2);
    // Bytes from 0x80 up count as letters, so that a word ending in ä, two bytes in UTF-8, passes
    // before the mark.
    const auto letter_byte = [](uint16_t i) { return is_letter_at(i) || static_cast<uint8_t>(char_at(i)) >= 0x80; };
    return letter_byte(static_cast<uint16_t>(at - 2)) && letter_byte(static_cast<uint16_t>(at - 3)) &&
           is_upper_at(next) && letters_end(next) > next + character_size_at(next);
}

const char* quoted_mark_name(uint16_t at) {
    if (!is_quote_at(at) || char_at(at + 2) != char_at(at) || (at > 0 && is_letter_at(at - 1)) ||
        is_letter_at(at + 3) || is_digit_at(at + 3))
        return nullptr;
    // One byte lies between the quotes by now, so it is looked up as a text of length 1.
    const char mark = char_at(at + 1);
    const uint16_t row = row_written_as(MARK_NAME_TABLE, 0, &mark, 1);
    return row < MARK_NAME_TABLE.rows ? table_field(MARK_NAME_TABLE, row, 1) : nullptr;
}
