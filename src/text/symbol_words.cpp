#include "text/symbol_words.h"

#include "text/byte_classes.h"
#include "text/written_form.h"

// Units in their standard Finnish names (kilogramma, not the everyday
// kilo; neliömetri for m²), currencies with the cent as sentti, the
// markka of older texts and the codes EUR and USD, and v. as "vuotta"
// after a number (5 v.), where the abbreviation before a year is
// "vuonna". milj. and mrd. are counted here, since they only follow
// numbers.
// clang-format off
const CountedWord COUNTED_WORDS[] = {
    {"%",     "prosentti",          "prosenttia"},
    {"‰",     "promille",           "promillea"},
    {"€",     "euro",               "euroa"},
    {"EUR",   "euro",               "euroa"},
    {"snt",   "sentti",             "senttiä"},
    {"$",     "dollari",            "dollaria"},
    {"USD",   "dollari",            "dollaria"},
    {"£",     "punta",              "puntaa"},
    {"mk",    "markka",             "markkaa"},
    {"°",     "aste",               "astetta"},
    {"°C",    "celsiusaste",        "celsiusastetta"},
    {"§",     "pykälä",             "pykälää"},
    {"km",    "kilometri",          "kilometriä"},
    {"m",     "metri",              "metriä"},
    {"cm",    "senttimetri",        "senttimetriä"},
    {"mm",    "millimetri",         "millimetriä"},
    {"m²",    "neliömetri",         "neliömetriä"},
    {"m³",    "kuutiometri",        "kuutiometriä"},
    {"ha",    "hehtaari",           "hehtaaria"},
    {"km/h",  "kilometri tunnissa", "kilometriä tunnissa"},
    {"m/s",   "metri sekunnissa",   "metriä sekunnissa"},
    {"kg",    "kilogramma",         "kilogrammaa"},
    {"g",     "gramma",             "grammaa"},
    {"mg",    "milligramma",        "milligrammaa"},
    {"t",     "tonni",              "tonnia"},
    {"l",     "litra",              "litraa"},
    {"dl",    "desilitra",          "desilitraa"},
    {"cl",    "senttilitra",        "senttilitraa"},
    {"ml",    "millilitra",         "millilitraa"},
    {"h",     "tunti",              "tuntia"},
    {"min",   "minuutti",           "minuuttia"},
    {"s",     "sekunti",            "sekuntia"},
    {"ms",    "millisekunti",       "millisekuntia"},
    {"vrk",   "vuorokausi",         "vuorokautta"},
    {"kk",    "kuukausi",           "kuukautta"},
    {"v.",    "vuosi",              "vuotta"},
    {"kpl",   "kappale",            "kappaletta"},
    {"kcal",  "kilokalori",         "kilokaloria"},
    {"kW",    "kilowatti",          "kilowattia"},
    {"kWh",   "kilowattitunti",     "kilowattituntia"},
    {"Hz",    "hertsi",             "hertsiä"},
    {"kHz",   "kilohertsi",         "kilohertsiä"},
    {"MB",    "megatavu",           "megatavua"},
    {"GB",    "gigatavu",           "gigatavua"},
    {"milj.", "miljoona",           "miljoonaa"},
    {"mrd.",  "miljardi",           "miljardia"},
};

// Symbols read in running text. = is "on yhtä kuin", as it is read aloud
// in an equation ("kaksi plus kaksi on yhtä kuin neljä").
const SymbolWord SYMBOL_WORDS[] = {
    {"&", "ja"},
    {"+", "plus"},
    {"=", "on yhtä kuin"},
    {"@", "ät"},
    {"#", "risuaita"},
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
const uint16_t COUNTED_WORD_COUNT = sizeof COUNTED_WORDS / sizeof COUNTED_WORDS[0];
const uint16_t SYMBOL_WORD_COUNT = sizeof SYMBOL_WORDS / sizeof SYMBOL_WORDS[0];
const uint16_t ADDRESS_WORD_COUNT = sizeof ADDRESS_WORDS / sizeof ADDRESS_WORDS[0];

namespace {

const char* spoken_in(const SymbolWord* table, uint16_t count, const char* text, uint16_t length) {
    for (uint16_t row = 0; row < count; ++row) {
        if (is_written_as(text, length, table[row].written)) return table[row].spoken;
    }
    return nullptr;
}

}  // namespace

const CountedWord* find_counted_word(const char* text, uint16_t length) {
    for (const CountedWord& row : COUNTED_WORDS) {
        if (is_written_as(text, length, row.written)) return &row;
    }
    return nullptr;
}

const char* symbol_word(const char* text, uint16_t length) {
    const char* spoken = spoken_in(SYMBOL_WORDS, SYMBOL_WORD_COUNT, text, length);
    if (spoken != nullptr) return spoken;
    // Units are letters; a counted word that is not reads as its singular.
    const CountedWord* counted = find_counted_word(text, length);
    if (counted != nullptr && !is_ascii_letter(counted->written[0])) return counted->one;
    return nullptr;
}

const char* address_word(char mark) {
    const char* spoken = spoken_in(ADDRESS_WORDS, ADDRESS_WORD_COUNT, &mark, 1);
    return spoken != nullptr ? spoken : symbol_word(&mark, 1);
}
