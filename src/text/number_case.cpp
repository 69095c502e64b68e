#include "text/number_case.h"

#include "data/tsv_table.h"
#include "seam/text_length.h"
#include "text/text_scan.h"
#include "text/word_analysis.h"
#include "text/written_form.h"

namespace {

// clang-format off
// Words that do not inflect and so leave the case to the noun after them
// (5 eri kaupungissa, 3 viime vuoden aikana).
const char* const UNINFLECTED[] = {"eri", "viime", "ensi", "koko"};

// Words that label the number after them and so give none to the one
// before (5 000 vuonna 2020).
const char* const NEXT_NUMBER_LABELS[] = {"vuonna", "kello", "klo", "noin"};

// clang-format on

// The words whose forms label the number after them, by the stem their
// singular's cases begin with (vuode-sta, sivu-lla, huonee-ssa); another
// word that begins so (kuvaus, kuvatun, lukujen, osat) labels nothing. The
// clock's words first.
const char* const LABEL_STEMS[] = {"kello", "klo",    "vuonna", "vuode", "vuote", "vuosi", "sivu",   "numero",
                                   "nro",   "luku",   "luvu",   "kohta", "kohda", "kuva",  "kaavio", "taulukko",
                                   "liite", "liitte", "versio", "linja", "huone", "osa"};
const uint16_t LABEL_STEM_COUNT = sizeof LABEL_STEMS / sizeof LABEL_STEMS[0];
const uint16_t CLOCK_STEM_COUNT = 2;

// The partitives of nouns in -kas, -käs and -las, -läs of four syllables
// or more (asukasta, ehdokasta, oppilasta, potilasta), which the table of
// endings takes for elatives; a shorter word in -kasta or -lasta is an
// elative (matkasta, kalasta), as are ravintolasta and sairaalasta.
const char* const S_STEM_PARTITIVES[] = {"kasta", "kästä", "ilasta", "ilästä"};
const uint16_t S_STEM_PARTITIVE_SYLLABLES_MIN = 4;

bool ends_in(const char* word, uint16_t length, const char* ending) {
    const uint16_t size = length_of(ending);
    return size <= length && is_written_as(word + length - size, size, ending);
}

uint16_t syllables_in(uint16_t at, uint16_t end) {
    uint16_t syllables = 0;
    bool after_vowel = false;
    for (uint16_t i = at; i < end; i = static_cast<uint16_t>(i + character_size_at(i))) {
        const bool vowel = is_vowel_at(i);
        if (vowel && !after_vowel) ++syllables;
        after_vowel = vowel;
    }
    return syllables;
}

// A partitive whose -stA the guess by ending tells by the stem before it,
// in a word of three syllables or fewer (3 lasta, 8 annosta, 2 luonnosta,
// 4 kerrosta), where the table takes it for an elative; a longer one is
// the elative the table says (5 toiminnosta, 3 komennosta). Not one in
// -ustA, where the table knows the partitives (tapausta) and the guess
// would take the elatives of nouns in -u for them (julkaisusta).
const uint16_t STEM_PARTITIVE_SYLLABLES_MAX = 3;

bool is_stem_partitive(uint16_t at, uint16_t end) {
    const char* word = at_text(at);
    const uint16_t length = static_cast<uint16_t>(end - at);
    return syllables_in(at, end) <= STEM_PARTITIVE_SYLLABLES_MAX && case_of_word(word, length) == PARTITIVE &&
           !ends_in(word, length, "usta") && !ends_in(word, length, "ystä");
}

bool is_word(uint16_t at, uint16_t end, const char* written) {
    return is_written_as(scan_text + at, static_cast<uint16_t>(end - at), written);
}

bool is_s_stem_partitive(uint16_t at, uint16_t end) {
    bool ending = false;
    for (const char* partitive : S_STEM_PARTITIVES)
        ending = ending || ends_in(at_text(at), static_cast<uint16_t>(end - at), partitive);
    return ending && syllables_in(at, end) >= S_STEM_PARTITIVE_SYLLABLES_MIN;
}

// The word before the number at at, past one space (and the full stop of
// klo.): its start and end.
bool word_before(uint16_t at, uint16_t& start, uint16_t& end) {
    if (at < 2 || !is_space_at(at - 1)) return false;
    end = static_cast<uint16_t>(at - 1);
    if (char_at(end - 1) == '.') --end;
    start = start_of_word_ending_at(end);
    return start < end;
}

// The singular's case endings after a label's stem, its last vowel
// lengthened before one (kohta-an, liitte-essä): the others are none (""
// is the stem alone).
// clang-format off
const char* const LABEL_ENDINGS[] = {
    "", "n", "a", "ä", "ssa", "ssä", "sta", "stä", "lla", "llä", "lta", "ltä", "lle", "na", "nä", "ksi",
};
// clang-format on

bool is_label_ending(uint16_t at, uint16_t end, char stem_last) {
    if (at < end && char_at(at) == stem_last) ++at;
    for (const char* ending : LABEL_ENDINGS)
        if (is_word(at, end, ending)) return true;
    return false;
}

// Whether the word from at to end begins with one of the first count
// label stems, a capital first letter as a small one.
bool starts_with_one_of(uint16_t at, uint16_t end, uint16_t count) {
    const char first = static_cast<char>(char_at(at) | 0x20);
    for (uint16_t row = 0; row < count; ++row) {
        const char* stem = LABEL_STEMS[row];
        if (stem[0] != first) continue;
        uint16_t i = 1;
        while (stem[i] != 0 && at + i < end && char_at(at + i) == stem[i]) ++i;
        if (stem[i] == 0 && is_label_ending(static_cast<uint16_t>(at + i), end, stem[i - 1])) return true;
    }
    return false;
}

// The word in small letters after one space at at: its start and end.
bool small_word_after(uint16_t at, uint16_t& start, uint16_t& end) {
    if (char_at(at) != ' ' || !is_letter_at(at + 1) || is_upper_at(at + 1)) return false;
    start = static_cast<uint16_t>(at + 1);
    end = letters_end(start);
    return !is_letter_at(end) && !is_digit_at(end);
}

}  // namespace

uint16_t start_of_word_ending_at(uint16_t end) {
    uint16_t at = end;
    while (at > 0 && (is_letter_at(at - 1) || static_cast<uint8_t>(char_at(at - 1)) >= 0x80)) --at;
    return at;
}

bool word_before_is(uint16_t at, const char* word) {
    uint16_t start;
    uint16_t end;
    if (!word_before(at, start, end)) return false;
    return word == nullptr || is_word(start, end, word);
}

bool word_before_begins(uint16_t at, const char* stem) {
    uint16_t start;
    uint16_t end;
    if (!word_before(at, start, end)) return false;
    for (uint16_t i = 0; stem[i] != 0; ++i)
        if (start + i >= end || static_cast<char>(char_at(start + i) | (i == 0 ? 0x20 : 0)) != stem[i]) return false;
    return true;
}

GrammaticalCase colon_case_at(uint16_t at, uint16_t& end) {
    end = at;
    if (char_at(at) != ':' || !is_letter_at(at + 1)) return NOMINATIVE;
    end = letters_end(static_cast<uint16_t>(at + 1));
    return case_of_colon_ending(scan_text + at + 1, static_cast<uint16_t>(end - at - 1));
}

bool ordinal_colon_case_at(uint16_t at, GrammaticalCase& grammatical_case) {
    if (char_at(at) != ':' || !is_letter_at(at + 1)) return false;
    const uint16_t start = static_cast<uint16_t>(at + 1);
    const uint16_t end = letters_end(start);
    grammatical_case = NOMINATIVE;
    if (is_word(start, end, "s") || is_word(start, end, "nen")) return true;
    grammatical_case = PARTITIVE;
    if (char_at(start) == 't' && char_at(start + 1) == 't') return true;
    // The ordinal's -nne- or -nte- before the case's own ending.
    const bool ordinal_stem =
        char_at(start) == 'n' && (char_at(start + 1) == 'n' || char_at(start + 1) == 't') && char_at(start + 2) == 'e';
    if (!ordinal_stem || end - start < 4) return false;
    const uint16_t ending = static_cast<uint16_t>(start + 3);
    grammatical_case = is_word(ending, end, "n")
                           ? GENITIVE
                           : case_of_colon_ending(at_text(ending), static_cast<uint16_t>(end - ending));
    return true;
}

const uint16_t GOVERNING_WORD_COLUMN = 0;
const uint16_t GOVERNING_CASE_COLUMN = 1;
const uint16_t GOVERNING_REACH_COLUMN = 2;

bool governing_case_after(uint16_t at, GrammaticalCase& governed) {
    uint16_t end;
    governed = colon_case_at(at, end);
    if (end != at) return true;
    uint16_t start;
    if (!small_word_after(at, start, end)) return false;
    const uint16_t row =
        row_written_as(GOVERNING_WORD_TABLE, GOVERNING_WORD_COLUMN, at_text(start), static_cast<uint16_t>(end - start));
    if (row == GOVERNING_WORD_TABLE.rows) return false;
    if (table_field(GOVERNING_WORD_TABLE, row, GOVERNING_REACH_COLUMN)[0] != 'a') return false;
    governed = case_named(table_field(GOVERNING_WORD_TABLE, row, GOVERNING_CASE_COLUMN));
    return true;
}

// The analysis of the word in small letters after one space at at; an
// UNKNOWN_WORD where none follows.
WordAnalysis analysis_after(uint16_t at) {
    uint16_t start;
    uint16_t end;
    if (!small_word_after(at, start, end)) return {UNKNOWN_WORD, NOMINATIVE, SINGULAR};
    return analyse_word(at_text(start), static_cast<uint16_t>(end - start));
}

// Whether a noun in the nominative follows the word that ends at end,
// after one space: the head of a genitive attribute.
bool head_noun_after(uint16_t end) {
    const WordAnalysis head = analysis_after(end);
    return head.word_class == NOUN && head.grammatical_case == NOMINATIVE && head.number == SINGULAR;
}

GrammaticalCase case_of_counted_word(uint16_t start, uint16_t end) {
    // The word's class and case as the table of endings knows them.
    const char* word_text = at_text(start);
    const uint16_t length = static_cast<uint16_t>(end - start);
    const WordAnalysis word = analyse_word(word_text, length);
    switch (word.word_class) {
    case NOUN:
    case ADJECTIVE:
    case NUMERAL:
    case PRONOUN:
        if (word.grammatical_case == ELATIVE && (is_s_stem_partitive(start, end) || is_stem_partitive(start, end)))
            return PARTITIVE;
        // An adjective's partitive in -istA, as the plural elative ends,
        // before a partitive noun (30 kalvopäällysteistä tablettia:
        // kolmekymmentä; but 1 päivästä maaliskuuta).
        if (word.grammatical_case == ELATIVE &&
            (ends_in(word_text, length, "ista") || ends_in(word_text, length, "istä")) &&
            analysis_after(end).grammatical_case == PARTITIVE && analysis_after(end).word_class == NOUN)
            return PARTITIVE;
        // A number never agrees with an instructive (86 käsin kirjoitettua).
        if (word.grammatical_case == INSTRUCTIVE) return NOMINATIVE;
        // A genitive in -aan, -ään or -een that the table takes for an
        // illative (osakas, osakkaan; huone, huoneen), where a noun in the
        // nominative follows it as its head (12 osakkaan kokous:
        // kahdentoista); an illative ends its phrase (3 taloon). In -oon,
        // -uun, -iin and the rest only an illative ends (5 rekisteriin r).
        if (word.grammatical_case == ILLATIVE && head_noun_after(end) &&
            (ends_in(word_text, length, "aan") || ends_in(word_text, length, "ään") ||
             (ends_in(word_text, length, "een") && !ends_in(word_text, length, "seen"))))
            return GENITIVE;
        return word.grammatical_case;
    default:
        return NOMINATIVE;
    }
}

bool measure_is_attribute(uint16_t at, bool currency) {
    const WordAnalysis head = analysis_after(at);
    return head.word_class == NOUN && head.number == SINGULAR &&
           (head.grammatical_case == GENITIVE || (head.grammatical_case == NOMINATIVE && !currency));
}

GrammaticalCase case_after_number(uint16_t at) {
    GrammaticalCase governed;
    if (governing_case_after(at, governed)) return governed;
    uint16_t start;
    uint16_t end;
    if (!small_word_after(at, start, end)) return NOMINATIVE;
    if ((is_word(start, end, "ja") || is_word(start, end, "tai")) && char_at(end) == ' ' && is_digit_at(end + 1))
        return case_after_number(digits_end(static_cast<uint16_t>(end + 1)));
    // An uninflected word leaves the case to the noun after it.
    for (const char* uninflected : UNINFLECTED)
        if (is_word(start, end, uninflected)) return case_after_number(end);
    for (const char* label : NEXT_NUMBER_LABELS)
        if (is_word(start, end, label)) return NOMINATIVE;
    // An elative before another number in the elative makes this one a
    // count out of it (5 viimeisestä 6 ottelusta: viisi viimeisestä
    // kuudesta; but 3 prosentista 4 prosenttiin).
    const GrammaticalCase counted = case_of_counted_word(start, end);
    if (counted == ELATIVE && char_at(end) == ' ' && is_digit_at(end + 1) &&
        case_after_number(digits_end(static_cast<uint16_t>(end + 1))) == ELATIVE)
        return NOMINATIVE;
    return counted;
}

// The stems of the words for the parts of a law or a treaty, which a
// number before them numbers (1 §:n 3 momentti); then those of the parts
// of any text, which it numbers where another number follows them, as a
// law's references have it (3 luvun 2 §), and may count otherwise (kirjan
// 3 luvussa).
const char* const PART_STEMS[] = {"momentti", "momenti", "artikla", "alakohta", "alakohda",
                                  "luku",     "luvu",    "kohta",   "kohda"};
const uint16_t LAW_PART_STEM_COUNT = 5;
const uint16_t PART_STEM_COUNT = sizeof PART_STEMS / sizeof PART_STEMS[0];
const uint16_t PART_ENDING_MAX = 6;

bool part_word_after(uint16_t at, bool of_a_law) {
    uint16_t start;
    uint16_t end;
    if (!small_word_after(at, start, end)) return false;
    bool part = false;
    for (uint16_t row = 0; row < PART_STEM_COUNT; ++row) {
        const char* stem = PART_STEMS[row];
        uint16_t i = 0;
        while (stem[i] != 0 && char_at(start + i) == stem[i]) ++i;
        const bool numbered = row < LAW_PART_STEM_COUNT || of_a_law || (char_at(end) == ' ' && is_digit_at(end + 1));
        part = part || (stem[i] == 0 && end - start - i <= PART_ENDING_MAX && numbered);
    }
    return part && case_of_counted_word(start, end) != PARTITIVE;
}

namespace {

// The reach of the word from start to end in the table of governing words
// ("clause", "next" or "after"), its first letter in either case; nullptr
// where it governs nothing.
const char* governing_reach(uint16_t start, uint16_t end) {
    // The first letter's bytes, a capital as a small one: one for a-z, two
    // for ä and ö (C3 84 as C3 A4).
    const uint16_t first = static_cast<uint16_t>(static_cast<uint8_t>(char_at(start)) == 0xC3 ? 2 : 1);
    const char first_last = static_cast<char>(char_at(start + first - 1) | 0x20);
    for (uint16_t row = 0; row < GOVERNING_WORD_TABLE.rows; ++row) {
        const char* word = table_field(GOVERNING_WORD_TABLE, row, GOVERNING_WORD_COLUMN);
        if ((first == 1 || word[0] == char_at(start)) && word[first - 1] == first_last &&
            is_written_as(at_text(start + first), static_cast<uint16_t>(end - start - first), word + first))
            return table_field(GOVERNING_WORD_TABLE, row, GOVERNING_REACH_COLUMN);
    }
    return nullptr;
}

// The most words back to the start of a clause that a negation is looked
// for in.
const uint16_t CLAUSE_WORDS_MAX = 8;

// The conjunctions that begin a clause, which a negation before them
// leaves (eivät toimi kun 3 tiedostoa siirretään: kolme).
const char* const CLAUSE_CONJUNCTIONS[] = {"mutta", "kun",    "jos",    "että", "koska",
                                           "jotta", "kunnes", "vaikka", "sillä"};

bool is_clause_conjunction(uint16_t start, uint16_t end) {
    for (const char* conjunction : CLAUSE_CONJUNCTIONS)
        if (is_word(start, end, conjunction)) return true;
    return false;
}

}  // namespace

bool partitive_governed(uint16_t start) {
    uint16_t at = start;
    for (uint16_t words = 0; words < CLAUSE_WORDS_MAX && at >= 2 && is_space_at(at - 1); ++words) {
        const uint16_t end = static_cast<uint16_t>(at - 1);
        const uint16_t word = start_of_word_ending_at(end);
        if (word == end || is_clause_conjunction(word, end)) return false;
        const char* reach = governing_reach(word, end);
        if (reach != nullptr && (reach[0] == 'c' || (reach[0] == 'n' && words == 0))) return true;
        at = word;
    }
    return false;
}

GrammaticalNumber word_number_after(uint16_t at) {
    uint16_t start;
    uint16_t end;
    if (!small_word_after(at, start, end)) return SINGULAR;
    return analyse_word(at_text(start), static_cast<uint16_t>(end - start)).number;
}

GrammaticalNumber number_after_number(uint16_t at) {
    uint16_t start;
    uint16_t end;
    if (!small_word_after(at, start, end)) return SINGULAR;
    // After a number a noun is in the singular; one in a plural's case has
    // only a plural. A plural partitive is no count (2 häitä is rare).
    const WordAnalysis word = analyse_word(at_text(start), static_cast<uint16_t>(end - start));
    if (word.number != PLURAL || word.grammatical_case == PARTITIVE) return SINGULAR;
    for (uint16_t row = 0; row < PLURAL_NOUN_TABLE.rows; ++row) {
        const char* stem = table_field(PLURAL_NOUN_TABLE, row, 0);
        const uint16_t length = length_of(stem);
        if (length <= end - start && is_written_as(at_text(start), length, stem)) return PLURAL;
    }
    return SINGULAR;
}

bool label_before(uint16_t at) {
    // A number written onto letters is a code's (E18, A4).
    if (is_letter_at(at - 1)) return true;
    uint16_t start;
    uint16_t end;
    if (!word_before(at, start, end)) return false;
    return starts_with_one_of(start, end, LABEL_STEM_COUNT);
}

bool clock_is_before(uint16_t start) {
    if (!word_before_is(start, "on") && !word_before_is(start, "oli")) return false;
    const uint16_t copula = start_of_word_ending_at(static_cast<uint16_t>(start - 1));
    return word_before_is(copula, "kello") || word_before_is(copula, "Kello");
}

bool clock_before(uint16_t at) {
    uint16_t start;
    uint16_t end;
    if (!word_before(at, start, end)) return false;
    return starts_with_one_of(start, end, CLOCK_STEM_COUNT);
}
