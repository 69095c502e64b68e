#include "text/symbol_words.h"

#include "text/byte_classes.h"
#include "text/written_form.h"

namespace {

// The stems of the counted words by their classes, as the inflection of
// Finnish nouns groups them: kilometri (kilometrin, kilometriä), prosentti
// (prosentin), tunti (tunnin), gramma, markka (markan), punta (punnan),
// euro, megatavu, pykälä, miljoona and hevosvoima (hevosvoimien,
// hevosvoimin, as voima has voimia), teelusikallinen (teelusikallisen,
// teelusikallista), aste (asteen, astetta), promille (promillen,
// promillea), vuosi (vuoden, vuotta), tuhat (tuhannen, tuhatta), asukas
// (asukkaan, asukasta, asukkaiden).
// clang-format off
constexpr char I_WORD[] = "i////ei//i";
constexpr char TTI_WORD[] = "tti/ti/tti//ttei/tei/tti";
constexpr char NTI_WORD[] = "nti/nni/nti//ntei/nnei/nti";
constexpr char A_WORD[] = "a////oi//oj";
constexpr char KKA_WORD[] = "kka/ka/kka//kkoi/koi/kkoj";
constexpr char NTA_WORD[] = "nta/nna/nta//nti/nni";
constexpr char O_WORD[] = "o////oi//oj";
constexpr char U_WORD[] = "u////ui//uj";
constexpr char AE_WORD[] = "ä////i";
constexpr char E_WORD[] = "e/ee//ett/ei";
constexpr char LOAN_E[] = "e////ei";
constexpr char SI_WORD[] = "si/de/te/tt/si";
constexpr char OONA[] = "a////i";
constexpr char NEN_WORD[] = "nen/se//st/si";
constexpr char TUHAT_WORD[] = "at/anne/ante/att/ansi";
constexpr char KAS_WORD[] = "kas/kkaa/kkaa/kast/kkai/kkai/kkaid";
// clang-format on

}  // namespace

// The currencies first, CURRENCY_COUNT rows of them, the cent as sentti,
// the markka of older texts and the codes EUR and USD; then units in their
// standard Finnish names (kilogramma, not the everyday kilo; neliömetri
// for m² and m2), and v. as "vuotta" after a number (5 v.), where the
// abbreviation before a year is "vuonna". milj., mrd. and tuh. are
// counted here, since they only follow numbers. Mt and Gt are the megatavu
// and gigatavu of file sizes, which everyday texts mean; µ is written as
// the micro sign and as the Greek letter.
namespace {

struct CountedWordText {
    const char* written;
    const char* spoken;
    const char* stems;
};

// clang-format off
constexpr CountedWordText COUNTED_TEXTS[] = {
    {"€",     "euro",               O_WORD},
    {"EUR",   "euro",               O_WORD},
    {"snt",   "sentti",             TTI_WORD},
    {"$",     "dollari",            I_WORD},
    {"USD",   "dollari",            I_WORD},
    {"£",     "punta",              NTA_WORD},
    {"mk",    "markka",             KKA_WORD},
    {"%",     "prosentti",          TTI_WORD},
    {"‰",     "promille",           LOAN_E},
    {"°",     "aste",               E_WORD},
    {"°C",    "celsiusaste",        E_WORD},
    {"§",     "pykälä",             AE_WORD},
    {"km",    "kilometri",          I_WORD},
    {"m",     "metri",              I_WORD},
    {"cm",    "senttimetri",        I_WORD},
    {"mm",    "millimetri",         I_WORD},
    {"mmHg",  "elohopeamillimetri", I_WORD},
    {"m²",    "neliömetri",         I_WORD},
    {"m2",    "neliömetri",         I_WORD},
    {"km²",   "neliökilometri",     I_WORD},
    {"m³",    "kuutiometri",        I_WORD},
    {"ha",    "hehtaari",           I_WORD},
    {"kg",    "kilogramma",         A_WORD},
    {"g",     "gramma",             A_WORD},
    {"mg",    "milligramma",        A_WORD},
    {"µg",    "mikrogramma",        A_WORD},
    {"μg",    "mikrogramma",        A_WORD},
    {"t",     "tonni",              I_WORD},
    {"Mt",    "megatavu",           U_WORD},
    {"Gt",    "gigatavu",           U_WORD},
    {"l",     "litra",              A_WORD},
    {"dl",    "desilitra",          A_WORD},
    {"cl",    "senttilitra",        A_WORD},
    {"ml",    "millilitra",         A_WORD},
    {"tl",    "teelusikallinen",    NEN_WORD},
    {"rk",    "ruokalusikallinen",  NEN_WORD},
    {"rkl",   "ruokalusikallinen",  NEN_WORD},
    {"h",     "tunti",              NTI_WORD},
    {"min",   "minuutti",           TTI_WORD},
    {"s",     "sekunti",            NTI_WORD},
    {"ms",    "millisekunti",       NTI_WORD},
    {"vrk",   "vuorokausi",         SI_WORD},
    {"kk",    "kuukausi",           SI_WORD},
    {"v.",    "vuosi",              SI_WORD},
    {"kpl",   "kappale",            E_WORD},
    {"op",    "opintopiste",        E_WORD},
    {"kcal",  "kilokalori",         I_WORD},
    {"V",     "voltti",             TTI_WORD},
    {"W",     "watti",              TTI_WORD},
    {"kW",    "kilowatti",          TTI_WORD},
    {"kWh",   "kilowattitunti",     NTI_WORD},
    {"MW",    "megawatti",          TTI_WORD},
    {"GW",    "gigawatti",          TTI_WORD},
    {"MWh",   "megawattitunti",     NTI_WORD},
    {"GWh",   "gigawattitunti",     NTI_WORD},
    {"TWh",   "terawattitunti",     NTI_WORD},
    {"kbit",  "kilobitti",          TTI_WORD},
    {"Mbit",  "megabitti",          TTI_WORD},
    {"Gbit",  "gigabitti",          TTI_WORD},
    {"mol",   "mooli",              I_WORD},
    {"mmol",  "millimooli",         I_WORD},
    {"µmol",  "mikromooli",         I_WORD},
    {"μmol",  "mikromooli",         I_WORD},
    {"Wh",    "wattitunti",         NTI_WORD},
    {"kV",    "kilovoltti",         TTI_WORD},
    {"mA",    "milliampeeri",       I_WORD},
    {"dB",    "desibeli",           I_WORD},
    {"hv",    "hevosvoima",         OONA},
    {"Hz",    "hertsi",             I_WORD},
    {"kHz",   "kilohertsi",         I_WORD},
    {"MHz",   "megahertsi",         I_WORD},
    {"GHz",   "gigahertsi",         I_WORD},
    {"kB",    "kilotavu",           U_WORD},
    {"MB",    "megatavu",           U_WORD},
    {"GB",    "gigatavu",           U_WORD},
    {"TB",    "teratavu",           U_WORD},
    {"milj.", "miljoona",           OONA},
    {"mrd.",  "miljardi",           I_WORD},
    {"tuh.",  "tuhat",              TUHAT_WORD},
    {"as.",   "asukas",             KAS_WORD},
};
// clang-format on

}  // namespace

// clang-format off
// A unit of time after a slash, in the inessive that Finnish says "per"
// with: 80 km/h is "kahdeksankymmentä kilometriä tunnissa", and a volume
// that holds a concentration (5 mmol/l: millimoolia litrassa); a price's
// or a yield's unit in the ablative (5 €/kpl: viisi euroa kappaleelta, 5
// €/hlö: henkilöltä); a distance or an area a thing is spread over in the
// adessive (95 g/km: grammaa kilometrillä, as./km²: neliökilometrillä).
const SymbolWord PER_UNIT_WORDS[] = {
    {"h",   "tunnissa"},
    {"s",   "sekunnissa"},
    {"min", "minuutissa"},
    {"vrk", "vuorokaudessa"},
    {"kk",  "kuukaudessa"},
    {"vk",  "viikossa"},
    {"vko", "viikossa"},
    {"v",   "vuodessa"},
    {"kpl", "kappaleelta"},
    {"kg",  "kilolta"},
    {"l",   "litrassa"},
    {"dl",  "desilitrassa"},
    {"ml",  "millilitrassa"},
    {"kWh", "kilowattitunnilta"},
    {"MWh", "megawattitunnilta"},
    {"m²",  "neliömetriä kohden"},
    {"m2",  "neliömetriä kohden"},
    {"m³",  "kuutiometrissä"},
    {"t",   "tonnilta"},
    {"hlö", "henkilöltä"},
    {"km",  "kilometrillä"},
    {"km²", "neliökilometrillä"},
};

// Symbols read in running text. = is "on yhtä kuin", as it is read aloud
// in an equation ("kaksi plus kaksi on yhtä kuin neljä").
const SymbolWord SYMBOL_WORDS[] = {
    {"&", "ja"},
    {"+", "plus"},
    {"=", "on yhtä kuin"},
    {"@", "ät"},
    {"#", "risuaita"},
    {"×", "kertaa"},
    {"÷", "jaettuna"},
    {"±", "plus miinus"},
    {"~", "noin"},
    {"≈", "noin"},
    {"<", "pienempi kuin"},
    {">", "suurempi kuin"},
    {"≤", "pienempi tai yhtä suuri kuin"},
    {"≥", "suurempi tai yhtä suuri kuin"},
    {"π", "pii"},
    // As programs write comparisons (n != 1, x <= 5).
    {"≠", "on erisuuri kuin"},
    {"!=", "on erisuuri kuin"},
    {"==", "on yhtä kuin"},
    {"<=", "pienempi tai yhtä suuri kuin"},
    {">=", "suurempi tai yhtä suuri kuin"},
    {"⋅", "kertaa"},
    // Mathematics: a root, powers (x², 10³, 2^10) and a formula's
    // subscripts (H₂O: hoo kaksi oo).
    {"√", "neliöjuuri"},
    {"^", "potenssiin"},
    {"²", "toiseen"},
    {"³", "kolmanteen"},
    {"⁰", "nollanteen"},
    {"¹", "ensimmäiseen"},
    {"⁴", "neljänteen"},
    {"⁵", "viidenteen"},
    {"⁶", "kuudenteen"},
    {"⁷", "seitsemänteen"},
    {"⁸", "kahdeksanteen"},
    {"⁹", "yhdeksänteen"},
    {"⁻", "miinus"},
    {"₀", "nolla"},
    {"₁", "yksi"},
    {"₂", "kaksi"},
    {"₃", "kolme"},
    {"₄", "neljä"},
    {"₅", "viisi"},
    {"₆", "kuusi"},
    {"₇", "seitsemän"},
    {"₈", "kahdeksan"},
    {"₉", "yhdeksän"},
};

// The fractions that Unicode writes as one character, as Finnish says them
// alone or before a unit (½ dl: puoli desilitraa); after a whole number
// joined by ja (2½: kaksi ja puoli).
const SymbolWord FRACTION_WORDS[] = {
    {"½", "puoli"},
    {"¼", "neljäsosa"},
    {"¾", "kolme neljäsosaa"},
    {"⅓", "kolmasosa"},
    {"⅔", "kaksi kolmasosaa"},
    {"⅕", "viidesosa"},
    {"⅛", "kahdeksasosa"},
};

// The marks of an address by their names.
const SymbolWord ADDRESS_WORDS[] = {
    {".", "piste"},
    {"/", "kauttaviiva"},
    {":", "kaksoispiste"},
    {"-", "viiva"},
    {"_", "alaviiva"},
    {"?", "kysymysmerkki"},
    {"=", "yhtäsuuruusmerkki"},
    {"~", "tilde"},
};
// clang-format on
constexpr uint16_t COUNTED_WORD_COUNT = sizeof COUNTED_TEXTS / sizeof COUNTED_TEXTS[0];

namespace {

constexpr auto counted_word_row = [](auto& pool, const CountedWordText& text) {
    return CountedWord{{pool_put(pool, text.written)}, {pool_put(pool, text.spoken)}, {pool_put(pool, text.stems)}};
};

constexpr uint16_t POOL_ROOM =
    texts_size(COUNTED_TEXTS, &CountedWordText::written, &CountedWordText::spoken, &CountedWordText::stems);
// The first packing, into room for every text, finds what the pool holds.
constexpr uint16_t POOL_SIZE = packed_table<POOL_ROOM, CountedWord>(COUNTED_TEXTS, counted_word_row).pool.used;
constexpr auto PACKED = packed_table<POOL_SIZE, CountedWord>(COUNTED_TEXTS, counted_word_row);

}  // namespace

const char* const COUNTED_WORD_TEXTS = PACKED.pool.bytes;
const CountedWord* const COUNTED_WORDS = PACKED.rows;
const uint16_t CURRENCY_COUNT = 7;

bool is_currency(const CountedWord& word) { return &word < COUNTED_WORDS + CURRENCY_COUNT; }
const uint16_t SYMBOL_WORD_COUNT = sizeof SYMBOL_WORDS / sizeof SYMBOL_WORDS[0];
const uint16_t ADDRESS_WORD_COUNT = sizeof ADDRESS_WORDS / sizeof ADDRESS_WORDS[0];
const uint16_t FRACTION_WORD_COUNT = sizeof FRACTION_WORDS / sizeof FRACTION_WORDS[0];
const uint16_t PER_UNIT_WORD_COUNT = sizeof PER_UNIT_WORDS / sizeof PER_UNIT_WORDS[0];

namespace {

const char* spoken_in(const SymbolWord* table, uint16_t count, const char* text, uint16_t length) {
    for (uint16_t row = 0; row < count; ++row) {
        if (is_written_as(text, length, table[row].written)) return table[row].spoken;
    }
    return nullptr;
}

// A unit's prefixes, and the first part of a compound, leave its harmony to
// the unit they join: kilometriä as metriä, opintopistettä as pistettä.
const char* const UNIT_PREFIXES[] = {"kilo", "milli", "mikro", "sentti", "desi",   "mega",
                                     "giga", "tera",  "neliö", "kuutio", "opinto", "elohopea"};

uint16_t unit_start(const char* spoken) {
    uint16_t start = 0;
    for (bool found = true; found;) {
        found = false;
        for (const char* prefix : UNIT_PREFIXES) {
            uint16_t i = 0;
            while (prefix[i] != 0 && prefix[i] == spoken[start + i]) ++i;
            if (prefix[i] == 0) start = static_cast<uint16_t>(start + i), found = true;
        }
    }
    return start;
}

}  // namespace

const CountedWord* find_counted_word(const char* text, uint16_t length) {
    for (const CountedWord& row : PACKED.rows) {
        if (is_written_as(text, length, row.written)) return &row;
    }
    return nullptr;
}

const char* fraction_word(const char* text, uint16_t length) {
    return spoken_in(FRACTION_WORDS, FRACTION_WORD_COUNT, text, length);
}

const char* symbol_word(const char* text, uint16_t length) {
    const char* spoken = spoken_in(SYMBOL_WORDS, SYMBOL_WORD_COUNT, text, length);
    if (spoken == nullptr) spoken = fraction_word(text, length);
    if (spoken != nullptr) return spoken;
    // Units are letters; a counted word that is not reads as its nominative.
    const CountedWord* counted = find_counted_word(text, length);
    if (counted != nullptr && !is_ascii_letter(counted->written[0])) return counted->spoken;
    return nullptr;
}

const char* address_word(char mark) {
    const char* spoken = spoken_in(ADDRESS_WORDS, ADDRESS_WORD_COUNT, &mark, 1);
    return spoken != nullptr ? spoken : symbol_word(&mark, 1);
}

uint16_t counted_word_form(const CountedWord& word, GrammaticalCase grammatical_case, GrammaticalNumber number,
                           char* out) {
    uint16_t first_end = 0;
    while (word.spoken[first_end] != 0 && word.spoken[first_end] != ' ') ++first_end;
    uint16_t tail;
    stem_of(word.stems, NOMINATIVE_STEM, tail);
    char base[COUNTED_WORD_SIZE];
    const uint16_t base_length = static_cast<uint16_t>(first_end - tail);
    for (uint16_t i = 0; i < base_length; ++i) base[i] = word.spoken[i];
    base[base_length] = 0;
    const uint16_t unit = unit_start(word.spoken);
    const bool back = takes_back_endings(word.spoken + unit, static_cast<uint16_t>(first_end - unit));
    char* end = put_inflected(out, base, word.stems, grammatical_case, number, back);
    for (const char* rest = word.spoken + first_end; *rest != 0;) *end++ = *rest++;
    *end = 0;
    return static_cast<uint16_t>(end - out);
}

const char* per_unit_word(const char* text, uint16_t length) {
    return spoken_in(PER_UNIT_WORDS, PER_UNIT_WORD_COUNT, text, length);
}
