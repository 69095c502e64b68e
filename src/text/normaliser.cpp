#include "text/normaliser.h"

#include "text/byte_classes.h"
#include "text/classifier.h"
#include "text/flat_layouts.h"
#include "text/mathematics.h"
#include "text/normaliser_output.h"
#include "text/number_words.h"
#include "text/software_text.h"
#include "text/symbol_words.h"
#include "text/text_scan.h"
#include "text/verbalisers.h"
#include "text/word_output.h"

namespace {

// The end of a footnote's mark at at, a number in brackets written right
// after a word or a mark (kaupunki.[1]), which a reader passes over; 0
// where there is none.
uint16_t footnote_end(uint16_t at) {
    if (char_at(at) != '[' || at == 0 || is_space_at(at - 1)) return 0;
    const uint16_t digits = digits_end(static_cast<uint16_t>(at + 1));
    return digits > at + 1 && char_at(digits) == ']' ? static_cast<uint16_t>(digits + 1) : 0;
}

// . ! ? and their runs (..., ?!), and a footnote's mark after them: a
// sentence ends there when one follows.
uint16_t read_sentence_marks(uint16_t at) {
    while (is_sentence_mark(char_at(at))) output_mark(char_at(at++));
    if (const uint16_t end = footnote_end(at)) at = end;
    if (sentence_follows(at)) output_sentence_end();
    return at;
}

// A dash: two before an option's name (--help) are not read; one given as
// a value named; between two numbers or dates a range, read with a pause
// (9.00-18.00, 1.3.-31.10.); inside a compound (linja-auto, SDP-läinen,
// COVID-19) or before the part that joins a compound written apart
// (www.esimerkki.fi -sivulla) a space; after a word or number whose
// compound is left open (alku- ja loppupää, 1960- ja 1970-luvuilla)
// nothing; standing free between words a pause, as at the start of a line
// of dialogue.
uint16_t read_dash(uint16_t at) {
    if (option_dashes_at(at)) return static_cast<uint16_t>(at + 2);
    if (const uint16_t end = short_options_end(at); end != at) {
        spell(static_cast<uint16_t>(at + 1), end);
        return end;
    }
    if (minus_at(at)) {
        output_words(MINUS_WORD);
        return static_cast<uint16_t>(at + 1);
    }
    // A dash given as a value, a mark after it (jos tiedosto on -, luetaan
    // vakiosyöte), is named.
    const char next = char_at(at + 1);
    if ((at == 0 || is_space_at(at - 1)) && (next == ',' || next == '.' || next == ')' || at + 1 >= scan_length)) {
        output_words(address_word('-'));
        return static_cast<uint16_t>(at + 1);
    }
    const bool after_word =
        at > 0 && (is_letter_at(at - 1) || is_digit_at(at - 1) || static_cast<uint8_t>(char_at(at - 1)) >= 0x80);
    const bool before_space = is_space_at(at + 1) || at + 1 >= scan_length;
    const bool after_number = is_digit_at(at - 1) || (char_at(at - 1) == '.' && is_digit_at(at - 2));
    if (after_number && is_digit_at(at + 1))
        output_mark('-');
    else if (is_letter_at(at + 1) || (after_word && is_digit_at(at + 1)))
        output_space();
    else if (!(after_word && before_space))
        output_pause();
    return static_cast<uint16_t>(at + 1);
}

// A symbol standing without a number (& ja, = on yhtä kuin, % prosentti),
// a power in superscripts (mathematics.h), the longest that its table writes; any other mark parts words, as a
// space does, and a character beyond the plain text is passed over.
uint16_t read_symbol(uint16_t at) {
    if (const uint16_t end = read_power(at); end != at) return end;
    const uint16_t first = character_size_at(at);
    const uint16_t both = static_cast<uint16_t>(first + character_size_at(at + first));
    if (const char* word = symbol_word(scan_text + at, both)) {
        output_words(word);
        return static_cast<uint16_t>(at + both);
    }
    if (const char* word = symbol_word(scan_text + at, first))
        output_words(word);
    else if (first == 1)
        output_space();
    return static_cast<uint16_t>(at + first);
}

uint16_t read_mark(uint16_t at) {
    const char c = char_at(at);
    switch (c) {
    case '!':
        if (char_at(at + 1) == '=') return read_symbol(at);
        return read_sentence_marks(at);
    case '.':
    case '?':
        return read_sentence_marks(at);
    case ',':
    case ';':
    case ':':
        output_mark(c);
        return static_cast<uint16_t>(at + 1);
    case '-':
        return read_dash(at);
    case '%':
        if (const uint16_t end = format_directive_end(at); end != at) return end;
        return read_symbol(at);
    case '<':
        if (const uint16_t end = markup_tag_end(at); end != at) return end;
        if (!placeholder_opens_at(at)) return read_symbol(at);
        output_pause();
        return static_cast<uint16_t>(at + 1);
    case '>':
        if (!placeholder_closes_at(at) && !menu_path_mark_at(at)) return read_symbol(at);
        output_pause();
        return static_cast<uint16_t>(at + 1);
    case '"':
    case '\'':
        if (const char* name = quoted_mark_name(at)) {
            output_words(name);
            return static_cast<uint16_t>(at + 3);
        }
        return static_cast<uint16_t>(at + 1);
    case '&':
        if (accelerator_mark_at(at)) return static_cast<uint16_t>(at + 1);
        return read_symbol(at);
    case '[':
        if (const uint16_t end = footnote_end(at)) return end;
        output_pause();
        return static_cast<uint16_t>(at + 1);
    case '(':
    case ')':
        if (function_bracket_at(at)) {
            output_space();
            return static_cast<uint16_t>(at + 1);
        }
        [[fallthrough]];
    case '|':
    case ']':
    case '{':
    case '}':
        output_pause();
        return static_cast<uint16_t>(at + 1);
    case '/':
        if (is_digit_at(at - 1) && is_digit_at(at + 1))
            output_words(address_word('/'));
        else
            output_space();
        return static_cast<uint16_t>(at + 1);
    default:
        return read_symbol(at);
    }
}

uint16_t read_next(uint16_t at) {
    if (is_space_at(at)) {
        output_space();
        return static_cast<uint16_t>(at + 1);
    }
    if (is_digit_at(at)) {
        if (const uint16_t end = hexadecimal_directive_end(at); end != at) return end;
        if (const uint16_t end = flat_layout_end(at); end != at) return say_flat_layout(at, end);
    }
    Token token;
    return classify(at, token) ? verbalise(token) : read_mark(at);
}

}  // namespace

void normalise(const char* text, uint16_t length, TextOut out) {
    scan_text = text;
    scan_length = length;
    output_start(out);
    for (uint16_t at = 0; at < length;) at = read_next(at);
    output_end();
}
