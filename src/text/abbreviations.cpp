#include "text/abbreviations.h"

#include "seam/text_length.h"
#include "text/number_words.h"
#include "text/written_form.h"

// The commonest Finnish abbreviations, written as the Finnish usage guides
// write them: a full stop after a shortened word (esim.), none after a
// contraction that keeps the word's last letter (klo, tri, nro) or after a
// company form (Oy), the older form with stops between its parts where it
// is still written (e.Kr., o.s.). Each has one spoken form, the one that
// fits the most common use: v. is "vuonna" (v. 1918; after a number it is
// a unit, see the counted words), s. is "sivu" and os. "osoite" (before a
// year or a name they are read by their neighbours, with the weekdays and
// the months: see abbreviations_in_context), vs. "vastaan", ko. "kyseessä
// oleva", toim. "toimittaja", ym. "ynnä muuta"; the parties of news texts
// (kok., sd., kesk., ps., vihr., kd.) by their names, the credits of a
// book, a song or a film (kirj., suom., säv., san., ohj.) by the deed.
// Left out, since their readings compete or they are ordinary words too:
// ed., p., t., jaa., vas. (vasemmalla or vasemmistoliitto). milj. and mrd.
// follow numbers and are counted words. A row may end a sentence when its
// abbreviation is used at the end of a list or after a year. The rows keep
// the alphabetical order of their first letters, by which the lookup finds
// them.
namespace {

struct AbbreviationText {
    const char* written;
    const char* spoken;
    bool may_end_sentence;
};

// clang-format off
constexpr AbbreviationText TEXTS[] = {
    {"alk.",   "alkaen",                 false},
    {"alv",    "arvonlisävero",          false},
    {"ark.",   "arkisin",                false},
    {"dos.",   "dosentti",               false},
    {"e.Kr.",  "ennen kristusta",        true},
    {"eaa.",   "ennen ajanlaskun alkua", true},
    {"eKr.",   "ennen kristusta",        true},
    {"em.",    "edellä mainittu",        false},
    {"ent.",   "entinen",                false},
    {"esim.",  "esimerkiksi",            false},
    {"hra",    "herra",                  false},
    {"huom.",  "huomaa",                 false},
    {"ins.",   "insinööri",              false},
    {"j.Kr.",  "jälkeen kristuksen",     true},
    {"jKr.",   "jälkeen kristuksen",     true},
    {"jms.",   "ja muuta sellaista",     true},
    {"jne.",   "ja niin edelleen",       true},
    {"jäs.",   "jäsen",                  false},
    {"kd.",    "kristillisdemokraatit",  false},
    {"kesk.",  "keskusta",               false},
    {"kirj.",  "kirjoittanut",           false},
    {"klo",    CLOCK_WORD,               false},
    {"ko.",    "kyseessä oleva",         false},
    {"kok.",   "kokoomus",               false},
    {"krs",    "kerros",                 false},
    {"ks.",    "katso",                  false},
    {"kts.",   "katso",                  false},
    {"Ky",     "kommandiittiyhtiö",      false},
    {"lkm.",   "lukumäärä",              false},
    {"ml.",    "mukaan lukien",          false},
    {"mm.",    "muun muassa",            false},
    {"n.",     "noin",                   false},
    {"n:o",    "numero",                 false},
    {"nimim.", "nimimerkki",             false},
    {"nk.",    "niin kutsuttu",          false},
    {"nro",    "numero",                 false},
    {"ns.",    "niin sanottu",           false},
    {"nti",    "neiti",                  false},
    {"nyk.",   "nykyinen",               false},
    {"ohj.",   "ohjaus",                 false},
    {"o.s.",   "omaa sukua",             false},
    {"os.",    "osoite",                 false},
    {"Oy",     "osakeyhtiö",             false},
    {"Oyj",    "julkinen osakeyhtiö",    false},
    {"pj.",    "puheenjohtaja",          false},
    {"prof.",  "professori",             false},
    {"ps.",    "perussuomalaiset",       false},
    {"puh.",   "puhelin",                false},
    {"pvm.",   "päivämäärä",             false},
    {"rva",    "rouva",                  false},
    {"ry",     "rekisteröity yhdistys",  false},
    {"san.",   "sanoittanut",            false},
    {"s.",     "sivu",                   false},
    {"sd.",    "sosiaalidemokraatit",    false},
    {"siht.",  "sihteeri",               false},
    {"so.",    "se on",                  false},
    {"suom.",  "suomentanut",            false},
    {"synt.",  "syntynyt",               false},
    {"säv.",   "säveltänyt",             false},
    {"tjs.",   "tai jotain sellaista",   true},
    {"tms.",   "tai muuta sellaista",    true},
    {"toim.",  "toimittaja",             false},
    {"tri",    "tohtori",                false},
    {"ts.",    "toisin sanoen",          false},
    {"tv",     "tee vee",                false},
    {"v.",     "vuonna",                 false},
    {"vihr.",  "vihreät",                false},
    {"vko",    "viikko",                 false},
    {"vrt.",   "vertaa",                 false},
    {"vs.",    "vastaan",                false},
    {"vt.",    "virkaa tekevä",          false},
    {"yht.",   "yhteensä",               false},
    {"yl.",    "yleensä",                false},
    {"ym.",    "ynnä muuta",             true},
    {"yms.",   "ynnä muuta sellaista",   true},
};
// clang-format on

}  // namespace

constexpr uint16_t ABBREVIATION_COUNT = sizeof TEXTS / sizeof TEXTS[0];

namespace {

constexpr auto abbreviation_row = [](auto& pool, const AbbreviationText& text) {
    return Abbreviation{{pool_put(pool, text.written)}, {pool_put(pool, text.spoken)}, text.may_end_sentence};
};

constexpr uint16_t POOL_ROOM = texts_size(TEXTS, &AbbreviationText::written, &AbbreviationText::spoken);
// The first packing, into room for every text, finds what the pool holds.
constexpr uint16_t POOL_SIZE = packed_table<POOL_ROOM, Abbreviation>(TEXTS, abbreviation_row).pool.used;
constexpr auto PACKED = packed_table<POOL_SIZE, Abbreviation>(TEXTS, abbreviation_row);

const uint8_t LETTER_COUNT = 26;

// a-z as 0-25, whatever the case; any other byte as 26 or more.
constexpr uint8_t letter_index(char c) { return static_cast<uint8_t>((c | 0x20) - 'a'); }

// The rows of each first letter: those of letter i are from first[i] up to
// first[i + 1], and bit n of lengths[i] is set when one of them is n bytes
// long, so that most words are passed over at one test.
struct LetterRows {
    uint8_t first[LETTER_COUNT + 1];
    uint8_t lengths[LETTER_COUNT];
};

static_assert(ABBREVIATION_WRITTEN_MAX < 8, "a length is a bit of a byte");

constexpr LetterRows rows_by_letter() {
    LetterRows rows{};
    uint8_t row = 0;
    for (uint8_t letter = 0; letter <= LETTER_COUNT; ++letter) {
        rows.first[letter] = row;
        for (; row < ABBREVIATION_COUNT && letter_index(TEXTS[row].written[0]) == letter; ++row)
            rows.lengths[letter] = static_cast<uint8_t>(rows.lengths[letter] | 1 << length_of(TEXTS[row].written));
    }
    return rows;
}

constexpr LetterRows LETTER_ROWS = rows_by_letter();

// Whether word is written as written with its first letter in capitals.
bool is_capitalised(const char* word, uint16_t length, const char* written) {
    const char first = written[0];
    if (length == 0 || first < 'a' || first > 'z' || word[0] != first - 'a' + 'A') return false;
    return is_written_as(word + 1, static_cast<uint16_t>(length - 1), written + 1);
}

}  // namespace

const char* const ABBREVIATION_TEXTS = PACKED.pool.bytes;
const Abbreviation* const ABBREVIATIONS = PACKED.rows;

const Abbreviation* find_abbreviation(const char* word, uint16_t length) {
    if (length == 0 || length > ABBREVIATION_WRITTEN_MAX) return nullptr;
    const uint8_t letter = letter_index(word[0]);
    if (letter >= LETTER_COUNT || (LETTER_ROWS.lengths[letter] >> length & 1) == 0) return nullptr;
    for (uint8_t row = LETTER_ROWS.first[letter]; row < LETTER_ROWS.first[letter + 1]; ++row) {
        const Abbreviation& abbreviation = ABBREVIATIONS[row];
        if (is_written_as(word, length, abbreviation.written) || is_capitalised(word, length, abbreviation.written))
            return &abbreviation;
    }
    return nullptr;
}
