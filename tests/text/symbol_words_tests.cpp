/*
 * Checks the lookups that turn a written unit, symbol or address mark into Finnish words. Two
 * helpers pass a string on as its bytes and their count, so lengths are in UTF-8 bytes: "€" counts
 * as 3. A counted word takes two steps: the lookup gives a row of the table, and the row with a
 * case gives the spoken form. The other lookups return the words directly, or a null pointer when
 * nothing matches.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/tsv_table.h"
#include "text/symbol_words.h"

namespace {

uint16_t find(const std::string& written) {
    return find_counted_word(written.data(), static_cast<uint16_t>(written.size()));
}

const char* symbol(const std::string& written) {
    return symbol_word(written.data(), static_cast<uint16_t>(written.size()));
}

// A word that is not found gives "(none)" before its row is used, since NO_ROW must not reach
// counted_word_form. The form is written into the local buffer and copied into the returned
// string.
std::string form_of(const char* written, GrammaticalCase grammatical_case) {
    const uint16_t found = find(written);
    if (found == NO_ROW) return "(none)";
    char out[COUNTED_WORD_SIZE];
    counted_word_form(found, grammatical_case, SINGULAR, out);
    return out;
}

// Each class of stems by a word of it, in the cases that tell them apart.
TEST(FindCountedWord, FormsInTheNumbersCase) {
    const struct {
        const char* written;
        GrammaticalCase grammatical_case;
        const char* form;
    } cases[] = {
        {"%", NOMINATIVE, "prosentti"},   {"%", PARTITIVE, "prosenttia"},    {"%", ADESSIVE, "prosentilla"},
        {"%", ILLATIVE, "prosenttiin"},   {"€", GENITIVE, "euron"},          {"€", PARTITIVE, "euroa"},
        {"°", PARTITIVE, "astetta"},      {"°", GENITIVE, "asteen"},         {"°C", ILLATIVE, "celsiusasteeseen"},
        {"km", GENITIVE, "kilometrin"},   {"km", PARTITIVE, "kilometriä"},   {"m²", INESSIVE, "neliömetrissä"},
        {"kpl", PARTITIVE, "kappaletta"}, {"kk", PARTITIVE, "kuukautta"},    {"kk", INESSIVE, "kuukaudessa"},
        {"v.", GENITIVE, "vuoden"},       {"h", GENITIVE, "tunnin"},         {"h", ESSIVE, "tuntina"},
        {"mk", GENITIVE, "markan"},       {"£", ADESSIVE, "punnalla"},       {"§", GENITIVE, "pykälän"},
        {"‰", PARTITIVE, "promillea"},    {"kW", PARTITIVE, "kilowattia"},   {"MB", ELATIVE, "megatavusta"},
        {"milj.", GENITIVE, "miljoonan"}, {"kg", ALLATIVE, "kilogrammalle"}, {"tuh.", ADESSIVE, "tuhannella"},
        {"tuh.", PARTITIVE, "tuhatta"},   {"dB", PARTITIVE, "desibeliä"},    {"µmol", INESSIVE, "mikromoolissa"},
    };
    for (const auto& c : cases) EXPECT_EQ(form_of(c.written, c.grammatical_case), c.form) << c.written;
}

TEST(PerUnitWord, UnitsAfterASlash) {
    EXPECT_STREQ(per_unit_word("h", 1, false), "tunnissa");
    EXPECT_STREQ(per_unit_word("kk", 2, true), "kuukaudessa");
    EXPECT_STREQ(per_unit_word("km", 2, false), "kilometrillä");
    // With the same two bytes, the last argument alone chooses the wording: "kilolta" for true,
    // "kilogrammaa kohden" for false.
    EXPECT_STREQ(per_unit_word("kg", 2, true), "kilolta");
    EXPECT_STREQ(per_unit_word("kg", 2, false), "kilogrammaa kohden");
    // The count covers all three letters, so a known unit at the start, "km", is not enough for a
    // match.
    EXPECT_EQ(per_unit_word("kmh", 3, true), nullptr);
}

TEST(FindCountedWord, OnlyTheExactForm) {
    // Near misses of written forms: wrong capitals, a part of a unit, a byte too many, a doubled
    // sign, "v" without its full stop, and nothing at all.
    for (const char* written : {"KM", "Km", "k", "kmh", "km/", "KW", "M", "°c", "€€", "v", ""}) {
        EXPECT_EQ(find(written), NO_ROW) << written;
    }
    // The count of 2 ends the word before the slash, though the string goes on; a lookup that read
    // up to the NUL would see "km/h".
    const uint16_t found = find_counted_word("km/h", 2);
    ASSERT_NE(found, NO_ROW);
    EXPECT_STREQ(counted_word_written(found), "km");
}

// The signs %, €, § and °C are counted words as well; with no number they come out in the
// nominative singular.
TEST(SymbolWord, SymbolsWithNoNumber) {
    const struct {
        const char* written;
        const char* spoken;
    } cases[] = {
        {"&", "ja"},        {"+", "plus"}, {"=", "on yhtä kuin"}, {"@", "ät"},           {"#", "risuaita"},
        {"%", "prosentti"}, {"€", "euro"}, {"§", "pykälä"},       {"°C", "celsiusaste"},
    };
    // EXPECT_STREQ takes a null pointer as a mismatch, so a missing symbol fails the test without
    // being read.
    for (const auto& c : cases) EXPECT_STREQ(symbol(c.written), c.spoken) << c.written;
    // A unit is read only after its number; punctuation is not a symbol.
    for (const char* written : {"km", "kpl", "v.", ".", ",", "a", ""}) {
        EXPECT_EQ(symbol(written), nullptr) << written;
    }
}

TEST(AddressWord, MarksOfAnAddress) {
    const struct {
        char mark;
        const char* spoken;
    } cases[] = {
        {'.', "piste"},
        {'/', "kauttaviiva"},
        {':', "kaksoispiste"},
        {'-', "viiva"},
        {'_', "alaviiva"},
        {'@', "ät"},
        {'=', "yhtäsuuruusmerkki"},  // the mark's name, not the equation's
                                     // "on yhtä kuin"
        {'%', "prosentti"},
    };
    for (const auto& c : cases) EXPECT_STREQ(address_word(c.mark), c.spoken) << c.mark;
    // The mark is printed as a number, so that a space or NUL can be told apart in a failure
    // message.
    for (char mark : {'a', '7', ' ', ',', '\0'}) EXPECT_EQ(address_word(mark), nullptr) << int(mark);
}

}  // namespace
