#include "text/word_reader.h"

#include "seam/text_length.h"
#include "text/abbreviations.h"
#include "text/abbreviations_in_context.h"
#include "text/acronyms.h"
#include "text/byte_classes.h"
#include "text/grammatical_case.h"
#include "text/letter_names.h"
#include "text/normaliser_output.h"
#include "text/number_case.h"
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

// The letters from at to end, or 0 where one of them is no capital (a
// quote between them is passed over).
uint16_t capitals_count(uint16_t at, uint16_t end) {
    uint16_t count = 0;
    for (; at < end; at = static_cast<uint16_t>(at + character_size_at(at))) {
        if (is_upper_at(at))
            ++count;
        else if (!is_quote_at(at))
            return 0;
    }
    return count;
}

// The start of the word that ends at at, its letters and ä ö Ä Ö.
uint16_t word_start_before(uint16_t at) {
    for (;;) {
        if (at >= 1 && is_letter_at(at - 1))
            --at;
        else if (at >= 2 && is_plain_umlaut(scan_text + at - 2))
            at = static_cast<uint16_t>(at - 2);
        else
            return at;
    }
}

// Words after which a capital names a letter (rappu B, ryhmässä A,
// vaihtoehto C), their stems apart by '/'; a form adds at most
// LETTER_LABEL_ENDING_MAX bytes (ryhmässä, not rivistöllä).
const char LETTER_LABEL_STEMS[] =
    "rappu/rapu/rivi/ryhm/luokka/luoka/kirjain/vaihtoeh/arvosana/vitamiini/tyyppi/laituri/osasto/";
const uint16_t LETTER_LABEL_ENDING_MAX = 6;

bool is_letter_label(uint16_t at, uint16_t end) {
    for (const char* stem = LETTER_LABEL_STEMS; *stem != 0; ++stem) {
        uint16_t i = 0;
        while (stem[i] != '/' && at + i < end && lower_ascii(char_at(at + i)) == stem[i]) ++i;
        if (stem[i] == '/' && end - at - i <= LETTER_LABEL_ENDING_MAX) return true;
        while (*stem != '/') ++stem;
    }
    return false;
}

// Whether the capital at at, a full stop after it, is a letter that ends
// its sentence rather than an initial: after a word that labels it (liite
// B., rappu B.) or after a colon (Vastaus: B.).
bool letter_ends_sentence(uint16_t at) {
    if (label_before(at)) return true;
    if (at < 3 || char_at(at - 1) != ' ') return false;
    if (char_at(at - 2) == ':') return true;
    const uint16_t end = static_cast<uint16_t>(at - 1);
    const uint16_t start = word_start_before(end);
    return is_letter_label(start, end);
}

// Whether from at to end is a word in capitals with a vowel, of two letters
// or more (TULE, not VR or A).
bool is_capitals_word(uint16_t at, uint16_t end) { return capitals_count(at, end) >= 2 && has_vowel(at, end); }

// Whether such a word is next to the one from at to end, with only spaces
// between: then the words are a heading or a shout in capitals (TULE
// TÄNNE), not initials.
bool among_capitals(uint16_t at, uint16_t end) {
    uint16_t before = at;
    while (before > 0 && is_space_at(before - 1)) --before;
    uint16_t after = end;
    while (is_space_at(after)) ++after;
    return (before < at && is_capitals_word(word_start_before(before), before)) ||
           (after > end && is_capitals_word(after, letters_end(after)));
}

// Whether the word from at to end, with capitals letters in capitals (0
// where one is small), is read by its letters' names: one without a vowel
// (SDP), or a short one with a vowel (EU, USA, OECD) that is no acronym
// said as a word (NATO) and stands among small letters.
bool is_spelled_capitals(uint16_t at, uint16_t end, uint16_t capitals) {
    if (capitals == 0) return false;
    if (!has_vowel(at, end)) return true;
    return capitals <= SPELLED_CAPITALS_MAX && !is_word_acronym(at_text(at), static_cast<uint16_t>(end - at)) &&
           !among_capitals(at, end);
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

// The vowel that joins a case ending to a word or a letter's name that
// ends in a consonant, as Finnish inflects them (KPS:n: koo pee äsän; Z:n:
// tsetin; UNICEF:n: unicefin).
const char* joining_vowel(const char* word, uint16_t length) {
    bool front = false;
    for (uint16_t i = 0; i < length; ++i)
        if (static_cast<uint8_t>(word[i]) == 0xC3) front = true;
    const char last = lower_ascii(word[length - 1]);
    const bool vowel = last == 'a' || last == 'e' || last == 'i' || last == 'o' || last == 'u' || last == 'y' ||
                       static_cast<uint8_t>(last) >= 0x80;
    if (vowel) return "";
    return front ? "ä" : "i";
}

// The longest ending after a colon that is put in a sound's harmony
// (EU:ssakaan); a longer run is no ending, and stays as written.
const uint16_t HARMONIC_ENDING_MAX = 8;

// The letter at at, of an ending's letters (a-z, A-Z, ä ö Ä Ö), as
// put_ending writes an ending: a and ä as A, o and ö as O, u and y as U, in
// either case, and any other in small letters.
char harmonic_letter(uint16_t at) {
    const char c = lower_ascii(char_at(at));
    if (c == 'a' || c == 'o' || c == 'u') return static_cast<char>(c - 'a' + 'A');
    if (c == 'y') return 'U';
    if (static_cast<uint8_t>(c) != 0xC3) return c;
    const uint8_t second = static_cast<uint8_t>(char_at(at + 1));
    return second == 0xA4 || second == 0x84 ? 'A' : 'O';
}

// The ending written from at to end after a colon, joined to the word last
// written, whose sound is the length bytes at sound: with a vowel between
// where the ending begins with a consonant and the sound ends in one
// (GIMP:n: gimpin; GIMP:iin: gimpiin); in the sound's vowel harmony where
// the word is not read as written (OP:lta: oo peeltä).
void output_case_ending(const char* sound, uint16_t length, uint16_t at, uint16_t end, bool in_harmony) {
    if (!is_vowel_at(at)) {
        const char* vowel = joining_vowel(sound, length);
        output_word_continued(vowel, length_of(vowel));
    }
    char ending[HARMONIC_ENDING_MAX + 1];
    uint16_t letters = 0;
    uint16_t next = at;
    for (; next < end && letters < HARMONIC_ENDING_MAX; next = static_cast<uint16_t>(next + character_size_at(next)))
        ending[letters++] = harmonic_letter(next);
    if (!in_harmony || next < end) return output_word_continued(at_text(at), static_cast<uint16_t>(end - at));
    ending[letters] = 0;
    char written[2 * HARMONIC_ENDING_MAX];
    const char* const written_end = put_ending(written, ending, takes_back_endings(sound, length));
    output_word_continued(written, static_cast<uint16_t>(written_end - written));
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

// Whether nothing but closing quotes, brackets and spaces is left from at.
bool text_ends_after(uint16_t at) {
    while (at < scan_length && (is_space_at(at) || is_quote_at(at) || char_at(at) == ')' || char_at(at) == ']')) ++at;
    return at >= scan_length;
}

// The end of letters and full stops in turn that begins at at, whose first
// letters end at end: o.s., e.Kr.
uint16_t dotted_end(uint16_t at, uint16_t end) {
    while (char_at(end) == '.' && is_letter_at(end + 1) && end - at < ABBREVIATION_WRITTEN_MAX)
        end = letters_end(static_cast<uint16_t>(end + 1));
    return char_at(end) == '.' ? static_cast<uint16_t>(end + 1) : end;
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

// What follows the first name of every address.
bool is_address_mark(char c) { return c == '.' || c == '@' || c == ':' || c == '/' || c == '_' || c == '-'; }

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
    if (char_at(end) == '.' && is_letter_at(end + 1)) {
        const uint16_t dotted = dotted_end(at, end);
        if (const Abbreviation* abbreviation = find_abbreviation(at_text(at), static_cast<uint16_t>(dotted - at)))
            return read_abbreviation(*abbreviation, dotted);
    }
    // Letters that an address mark follows are a whole first name; digits
    // may go on with it.
    if (is_address_mark(char_at(end)) ? address_with_first_name(at, end) : is_digit_at(end) && address_starts_at(at))
        return read_address(at);
    const uint16_t in_context_end = read_abbreviation_in_context(at, end);
    if (in_context_end != at) return in_context_end;
    const uint16_t first_end = end;
    while (is_quote_at(end) && is_letter_at(end + 1)) end = letters_end(end + 1);
    const uint16_t length = static_cast<uint16_t>(end - at);
    const bool one_letter = length == character_size_at(at);

    if (char_at(end) == '.') {
        // An initial: J. K. Virtanen. A capital after a digit or a dash
        // (5G., liitteet A-C.), a letter that ends its sentence or one at
        // the text's end (liite B.) is none.
        if (one_letter && is_upper_at(at) && !is_digit_at(at - 1) && char_at(at - 1) != '-' &&
            !letter_ends_sentence(at) && !text_ends_after(end + 1)) {
            spell(at, end);
            return static_cast<uint16_t>(end + 1);
        }
        if (const Abbreviation* abbreviation = find_abbreviation(at_text(at), static_cast<uint16_t>(length + 1)))
            return read_abbreviation(*abbreviation, static_cast<uint16_t>(end + 1));
    }

    // A case ending after a colon: n:o is an abbreviation, EU:n, SDP:n and
    // NATO:n are inflected, the ending joined to the word's last sound.
    uint16_t ending_end = end;
    if (char_at(end) == ':' && is_letter_at(end + 1)) {
        ending_end = letters_end(end + 1);
        if (const Abbreviation* abbreviation = find_abbreviation(at_text(at), static_cast<uint16_t>(ending_end - at)))
            return read_abbreviation(*abbreviation, ending_end);
    }
    // What the ending joins to where it is not the word as written.
    const char* spoken = nullptr;
    char acronym[SPELLED_CAPITALS_MAX + 1];
    const uint16_t capitals = is_upper_at(at) ? capitals_count(at, end) : 0;
    if (const Abbreviation* abbreviation = find_abbreviation(at_text(at), length)) {
        read_abbreviation(*abbreviation, end);
        spoken = abbreviation->spoken;
    } else if (one_letter || is_spelled_capitals(at, end, capitals)) {
        spoken = spell(at, end);
    } else if (capitals == length && length <= SPELLED_CAPITALS_MAX && is_word_acronym(at_text(at), length)) {
        for (uint16_t i = 0; i < length; ++i) acronym[i] = lower_ascii(char_at(at + i));
        acronym[length] = 0;
        output_word(acronym, length);
        spoken = acronym;
    } else if (end == first_end) {
        output_word(at_text(at), length);
    } else {
        output_as_written(at, end);
    }
    if (ending_end == end) return end;
    output_case_ending(spoken != nullptr ? spoken : at_text(at), spoken != nullptr ? length_of(spoken) : length,
                       static_cast<uint16_t>(end + 1), ending_end, spoken != nullptr);
    return ending_end;
}
