#include "text/word_reader.h"

#include "text/abbreviations.h"
#include "text/letter_names.h"
#include "text/normaliser_output.h"
#include "text/number_reader.h"
#include "text/symbol_words.h"
#include "text/text_scan.h"
#include "text/utf8.h"

namespace {

bool is_name_character_at(uint16_t at) { return is_letter_at(at) || is_digit_at(at); }

bool has_vowel(uint16_t at, uint16_t end) {
    for (; at < end; at = static_cast<uint16_t>(at + character_size_at(at)))
        if (is_vowel_at(at)) return true;
    return false;
}

bool all_capitals(uint16_t at, uint16_t end) {
    for (; at < end; at = static_cast<uint16_t>(at + character_size_at(at)))
        if (!is_upper_at(at) && !is_quote_at(at)) return false;
    return true;
}

// Each letter by its name, the names apart (SDP: äs dee pee). Returns the
// last name, or nullptr.
const char* spell(uint16_t at, uint16_t end) {
    const char* last = nullptr;
    while (at < end) {
        uint16_t size;
        const char* name = letter_name(utf8_code_point(at_text(at), size));
        if (name != nullptr) output_words(last = name);
        at = static_cast<uint16_t>(at + size);
    }
    return last;
}

// The vowel that joins a case ending to a letter's name that ends in a
// consonant, as Finnish inflects them (KPS:n: koo pee äsän; Z:n: tsetin).
const char* joining_vowel(const char* name) {
    uint16_t length = 0;
    bool front = false;
    for (; name[length] != 0; ++length)
        if (static_cast<uint8_t>(name[length]) == 0xC3) front = true;
    const char last = name[length - 1];
    const bool vowel = last == 'a' || last == 'e' || last == 'i' || last == 'o' || last == 'u' || last == 'y' ||
                       static_cast<uint8_t>(last) >= 0x80;
    if (vowel) return "";
    return front ? "ä" : "i";
}

// The word's letters as written, where quotes stand between them: each is
// left out and the word runs on (vaa'an).
void output_as_written(uint16_t at, uint16_t end) {
    bool first = true;
    while (at < end) {
        uint16_t piece_end = at;
        while (piece_end < end && scan_text[piece_end] != '\'' && scan_text[piece_end] != '"') ++piece_end;
        if (first)
            output_word(at_text(at), static_cast<uint16_t>(piece_end - at));
        else
            output_word_continued(at_text(at), static_cast<uint16_t>(piece_end - at));
        first = false;
        at = static_cast<uint16_t>(piece_end + 1);
    }
}

// An abbreviation's words; its full stop ends the sentence too where the
// abbreviation may end one and a sentence follows (jne. Seuraava).
uint16_t read_abbreviation(const Abbreviation& abbreviation, uint16_t end) {
    output_words(abbreviation.spoken);
    if (char_at(end - 1) == '.' && abbreviation.may_end_sentence && sentence_follows(end)) {
        output_mark('.');
        output_sentence_end();
    }
    return end;
}

// The end of the address that begins at at: the run without spaces, less
// the marks behind it that close a sentence, a quote or a bracket.
uint16_t address_end(uint16_t at) {
    uint16_t end = at;
    while (end < scan_length && !is_space_at(end)) ++end;
    for (;;) {
        const char c = char_at(end - 1);
        const bool closing = c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?' || c == ')' ||
                             c == ']' || c == '"' || c == '\'';
        if (end == at || !closing) return end;
        --end;
    }
}

bool is_lower_ascii(char c) { return c >= 'a' && c <= 'z'; }

// What follows the first name of every address.
bool is_address_mark(char c) { return c == '.' || c == '@' || c == ':' || c == '/' || c == '_' || c == '-'; }

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; }

// Whether an address begins at at, whose first name, of letters and
// digits, ends at name_end.
bool address_with_first_name(uint16_t at, uint16_t name_end) {
    // Every address has one of these marks right after its first name, and
    // goes on after it: a word that ends a sentence or a clause with it is
    // none.
    if (!is_address_mark(char_at(name_end))) return false;
    if (name_end + 1 >= scan_length || is_space_at(name_end + 1)) return false;
    if (at > 0 && !is_space_at(at - 1) && !is_quote_at(at - 1) && char_at(at - 1) != '(') return false;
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

}  // namespace

bool address_starts_at(uint16_t at) {
    uint16_t name_end = at;
    for (uint16_t end = digits_end(letters_end(at)); end > name_end; end = digits_end(letters_end(end))) name_end = end;
    return address_with_first_name(at, name_end);
}

uint16_t read_address(uint16_t at) {
    const uint16_t end = address_end(at);
    while (at < end) {
        if (is_letter_at(at)) {
            const uint16_t part_end = letters_end(at);
            if (has_vowel(at, part_end))
                output_word(at_text(at), static_cast<uint16_t>(part_end - at));
            else
                spell(at, part_end);
            at = part_end;
        } else if (is_digit_at(at)) {
            const uint16_t part_end = digits_end(at);
            output_cardinal(at_text(at), static_cast<uint16_t>(part_end - at));
            at = part_end;
        } else {
            const char* word = address_word(char_at(at));
            if (word != nullptr) output_words(word);
            at = static_cast<uint16_t>(at + character_size_at(at));
        }
    }
    return end;
}

uint16_t read_word(uint16_t at) {
    uint16_t end = letters_end(at);
    // Letters that an address mark follows are a whole first name; digits
    // may go on with it.
    if (is_address_mark(char_at(end)) ? address_with_first_name(at, end) : is_digit_at(end) && address_starts_at(at))
        return read_address(at);
    const uint16_t first_end = end;
    while (is_quote_at(end) && is_letter_at(end + 1)) end = letters_end(end + 1);
    const uint16_t length = static_cast<uint16_t>(end - at);

    if (char_at(end) == '.') {
        // An initial: J. K. Virtanen.
        if (length == character_size_at(at) && is_upper_at(at)) {
            spell(at, end);
            return static_cast<uint16_t>(end + 1);
        }
        if (const Abbreviation* abbreviation = find_abbreviation(at_text(at), static_cast<uint16_t>(length + 1)))
            return read_abbreviation(*abbreviation, static_cast<uint16_t>(end + 1));
    }

    // A case ending after a colon: n:o is an abbreviation, EU:n and SDP:n
    // are inflected, the ending joined to the word's last sound.
    uint16_t ending_end = end;
    if (char_at(end) == ':' && is_letter_at(end + 1)) {
        ending_end = letters_end(end + 1);
        if (const Abbreviation* abbreviation = find_abbreviation(at_text(at), static_cast<uint16_t>(ending_end - at)))
            return read_abbreviation(*abbreviation, ending_end);
    }
    const char* spelled = nullptr;
    if (const Abbreviation* abbreviation = find_abbreviation(at_text(at), length))
        read_abbreviation(*abbreviation, end);
    else if (is_upper_at(at) && all_capitals(at, end) && !has_vowel(at, end))
        spelled = spell(at, end);
    else if (end == first_end)
        output_word(at_text(at), length);
    else
        output_as_written(at, end);
    if (ending_end == end) return end;
    if (spelled != nullptr) {
        const char* vowel = joining_vowel(spelled);
        output_word_continued(vowel, vowel[0] == 0 ? 0 : static_cast<uint16_t>(vowel[1] == 0 ? 1 : 2));
    }
    output_word_continued(at_text(end + 1), static_cast<uint16_t>(ending_end - end - 1));
    return ending_end;
}
