#include "data/tsv_table.h"
#include "seam/text_length.h"
#include "text/abbreviations.h"
#include "text/abbreviations_in_context.h"
#include "text/acronyms.h"
#include "text/agreeing_abbreviations.h"
#include "text/bible_references.h"
#include "text/byte_classes.h"
#include "text/classifier.h"
#include "text/law_references.h"
#include "text/mathematics.h"
#include "text/number_case.h"
#include "text/text_scan.h"
#include "text/word_analysis.h"
#include "text/word_scan.h"
#include "text/written_form.h"

namespace {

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

// Whether the word after the full stop at stop begins a sentence, as a
// verb, a pronoun or an invariable word does (on C. Tarkista se.), where a
// name follows initials (J. K. Paasikivi). A surname in -nen is no verb
// (Nieminen).
bool sentence_word_after(uint16_t stop) {
    const uint16_t start = static_cast<uint16_t>(stop + 2);
    if (char_at(stop + 1) != ' ' || !is_upper_at(start)) return false;
    const uint16_t end = letters_end(start);
    const uint16_t length = static_cast<uint16_t>(end - start);
    if (length == character_size_at(start)) return false;
    const WordClass word_class = analyse_word(at_text(start), length).word_class;
    if (word_class == VERB) return !is_written_as(at_text(end - 3), 3, "nen");
    return word_class == PRONOUN || word_class == INVARIABLE;
}

// Whether the capital at at, a full stop after it, is a letter that ends
// its sentence rather than an initial: after a word that labels it (liite
// B., rappu B.), after a colon (Vastaus: B.) or before a word that begins
// a sentence.
bool letter_ends_sentence(uint16_t at) {
    if (label_before(at)) return true;
    if (sentence_word_after(static_cast<uint16_t>(at + character_size_at(at)))) return true;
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
// between, or an underscore: then the words are a heading or a shout in
// capitals (TULE TÄNNE) or a name in code (LINKIN_NIMI, INT_MAX), not
// initials.
bool among_capitals(uint16_t at, uint16_t end) {
    uint16_t before = at;
    while (before > 0 && (is_space_at(before - 1) || char_at(before - 1) == '_')) --before;
    uint16_t after = end;
    while (is_space_at(after) || char_at(after) == '_') ++after;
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

// Whether the word from at to end, a case ending after a colon at end, is
// a short name in small letters without a vowel, as commands are named
// (bc:n, ls:n): no Finnish word, so read by its letters (bee seen), where
// one alone (km, mm) stays as written.
const uint16_t COMMAND_NAME_MAX = 4;

bool is_command_name(uint16_t at, uint16_t end) {
    for (uint16_t i = at; i < end; ++i)
        if (!is_lower_ascii(char_at(i))) return false;
    return end - at <= COMMAND_NAME_MAX && !has_vowel(at, end) && char_at(ending_colon_at(end)) == ':' &&
           is_letter_at(ending_colon_at(end) + 1);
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

// Whether the _ at at marks a menu's accelerator key inside the word that
// begins at word (Ajas_tettuna, Tallenna_nimellä): the only one in its run
// of letters, in a word with a capital first as a menu's items have, where
// a name in code (min_avail) or a field (nimi_tähän) has none; a capital
// after it begins a name's next part (INT_MAX, SF_String), as menus keep
// their capital for the item's first letter.
bool accelerator_at(uint16_t at, uint16_t word) {
    return char_at(at) == '_' && is_letter_at(at + 1) && !is_upper_at(at + 1) && char_at(letters_end(at + 1)) != '_' &&
           is_upper_at(word);
}

bool is_abbreviation(uint16_t at, uint16_t end) {
    return find_abbreviation(at_text(at), static_cast<uint16_t>(end - at)) != NO_ROW;
}

// Whether a word that inflects as a noun does follows at, past one space
// and in small letters (ym. tavaraa, not ym. ja).
bool noun_after(uint16_t at) {
    const uint16_t start = static_cast<uint16_t>(at + 1);
    if (!is_space_at(at) || !is_letter_at(start) || is_upper_at(start)) return false;
    const WordClass word_class =
        analyse_word(at_text(start), static_cast<uint16_t>(letters_end(start) - start)).word_class;
    return word_class == NOUN || word_class == ADJECTIVE || word_class == PRONOUN;
}

// The endings after the v of a present participle or the m of an agent's
// (kuuluva, kuuluvaan, omistamassa, kuuluvien), in either harmony.
const char* const PARTICIPLE_ENDINGS[] = {
    "a",    "aa",   "an",   "aan",  "assa", "asta", "alla", "alta", "alle", "aksi", "ana", "at",  "ä",   "ää",
    "än",   "ään",  "ässä", "ästä", "ällä", "ältä", "älle", "äksi", "änä",  "ät",   "ia",  "iä",  "ien", "issa",
    "issä", "ista", "istä", "illa", "illä", "ilta", "iltä", "ille", "iksi", "ina",  "inä", "iin", "nut", "nyt"};

// Whether the word from at to end is a participle (riskiryhmään kuuluva,
// kaupungin omistamassa, koronaan sairastunut); the past participle's
// nominative only.
bool is_participle(uint16_t at, uint16_t end) {
    const uint16_t length = static_cast<uint16_t>(end - at);
    for (const char* ending : PARTICIPLE_ENDINGS) {
        const uint16_t size = length_of(ending);
        if (size + 3 > length || !is_written_as(at_text(end - size), size, ending)) continue;
        const char before = char_at(end - size - 1);
        if (ending[0] == 'n' || before == 'v' || before == 'm') return true;
    }
    return false;
}

// Where the phrase that an abbreviation after at agrees with begins: past
// a word that a participle after it governs, or a genitive that it takes
// (ns. riskiryhmään kuuluva: niin sanottu), in a case the participle's is
// not; at where the word after at is the head's own.
uint16_t agreement_start(uint16_t at) {
    const uint16_t word = static_cast<uint16_t>(at + 1);
    if (!is_space_at(at) || !is_letter_at(word) || is_upper_at(word)) return at;
    const uint16_t word_end = letters_end(word);
    const uint16_t next = static_cast<uint16_t>(word_end + 1);
    if (!is_space_at(word_end) || !is_letter_at(next) || is_upper_at(next)) return at;
    const uint16_t next_end = letters_end(next);
    if (!is_participle(next, next_end) || case_after_number(at) == case_after_number(word_end)) return at;
    return word_end;
}

// The case and number of the word before at, a list's last (kunnat,
// seurakunnat ym.: ynnä muut); what a list of one thing or of words that
// do not inflect is, in the partitive (kahvi, tee ym.: ynnä muuta).
void list_case_before(uint16_t at, Token& token) {
    token.grammatical_case = PARTITIVE;
    token.number = SINGULAR;
    if (at < 2 || char_at(at - 1) != ' ') return;
    const uint16_t end = static_cast<uint16_t>(at - 1);
    const uint16_t start = start_of_word_ending_at(end);
    if (start == end) return;
    const WordAnalysis word = analyse_word(at_text(start), static_cast<uint16_t>(end - start));
    const bool inflects = word.word_class == NOUN || word.word_class == ADJECTIVE || word.word_class == PRONOUN;
    if (!inflects || (word.grammatical_case == NOMINATIVE && word.number == SINGULAR)) return;
    token.grammatical_case = word.grammatical_case;
    token.number = word.number;
}

void set(Token& token, TokenClass token_class, TokenForm form, uint16_t end) {
    token.token_class = token_class;
    token.form = form;
    token.end = end;
}

}  // namespace

void classify_word(uint16_t at, Token& token) {
    token = {PLAIN_WORD, AS_WRITTEN, NOMINATIVE, SINGULAR, at, at, at};
    uint16_t end = letters_end(at);
    if (is_upper_at(at) && bible_reference_at(at, end)) return set(token, REFERENCE, AS_WRITTEN, end);
    if (is_upper_at(at) && law_reference_at(at, end)) return set(token, REFERENCE, LAW_CODE, end);
    if (char_at(end) == '.' && is_letter_at(end + 1)) {
        const uint16_t dotted = dotted_end(at, end);
        if (is_abbreviation(at, dotted)) return set(token, ABBREVIATION, AS_WRITTEN, dotted);
    }
    // Letters that an address mark follows are a whole first name; digits
    // may go on with it.
    if (is_address_mark(char_at(end)) ? address_with_first_name(at, end) : is_digit_at(end) && address_starts_at(at))
        return set(token, ELECTRONIC, AS_WRITTEN, end);
    if (abbreviation_in_context_at(at, end)) return set(token, ABBREVIATION, IN_CONTEXT, end);
    const uint16_t first_end = end;
    while ((is_quote_at(end) || accelerator_at(end, at)) && is_letter_at(end + 1)) end = letters_end(end + 1);
    const uint16_t length = static_cast<uint16_t>(end - at);
    const bool one_letter = length == character_size_at(at);

    if (char_at(end) == '.') {
        // An initial: J. K. Virtanen. A capital after a digit or a dash
        // (5G., liitteet A-C.), a letter that ends its sentence or one at
        // the text's end (liite B.) is none.
        if (one_letter && is_upper_at(at) && !is_digit_at(at - 1) && char_at(at - 1) != '-' &&
            !letter_ends_sentence(at) && !text_ends_after(end + 1))
            return set(token, ACRONYM, INITIAL, end);
        const uint16_t stop_end = static_cast<uint16_t>(end + 1);
        if (agrees_with_noun(at, stop_end)) {
            // In the case and number of the noun after it (ns. hyvää), or
            // of the list's last word before it (leipää ym.).
            if (agrees_with_list(at, stop_end) && !noun_after(stop_end)) {
                list_case_before(at, token);
            } else {
                const uint16_t head = agreement_start(stop_end);
                token.grammatical_case = case_after_number(head);
                token.number = word_number_after(head);
            }
            return set(token, ABBREVIATION, IN_AGREEMENT, stop_end);
        }
        if (is_abbreviation(at, stop_end)) return set(token, ABBREVIATION, AS_WRITTEN, stop_end);
    }
    // n:o is an abbreviation; EU:n, SDP:n and NATO:n are inflected.
    if (char_at(end) == ':' && is_letter_at(end + 1)) {
        const uint16_t ending_end = letters_end(end + 1);
        if (is_abbreviation(at, ending_end)) return set(token, ABBREVIATION, AS_WRITTEN, ending_end);
    }
    const uint16_t capitals = is_upper_at(at) ? capitals_count(at, end) : 0;
    if (is_abbreviation(at, end)) return set(token, ABBREVIATION, BARE, end);
    if (one_letter || is_spelled_capitals(at, end, capitals) || is_command_name(at, end) || formula_letters(at, end))
        return set(token, ACRONYM, AS_WRITTEN, end);
    if (capitals == length && length <= SPELLED_CAPITALS_MAX && is_word_acronym(at_text(at), length))
        return set(token, ACRONYM, SAID_AS_WORD, end);
    set(token, PLAIN_WORD, end == first_end ? AS_WRITTEN : WITH_QUOTES, end);
}
