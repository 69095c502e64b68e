#include <string>

#include <gtest/gtest.h>

#include "text/symbol_words.h"

namespace {

const CountedWord* find(const std::string& written) {
    return find_counted_word(written.data(), static_cast<uint16_t>(written.size()));
}

const char* symbol(const std::string& written) {
    return symbol_word(written.data(), static_cast<uint16_t>(written.size()));
}

TEST(FindCountedWord, FormsAfterOneAndAfterFive) {
    const struct {
        const char* written;
        const char* after_one;
        const char* after_five;
    } cases[] = {
        {"%", "prosentti", "prosenttia"},
        {"€", "euro", "euroa"},
        {"°", "aste", "astetta"},
        {"°C", "celsiusaste", "celsiusastetta"},
        {"km", "kilometri", "kilometriä"},
        {"km/h", "kilometri tunnissa", "kilometriä tunnissa"},
        {"m²", "neliömetri", "neliömetriä"},
        {"kpl", "kappale", "kappaletta"},
        {"kk", "kuukausi", "kuukautta"},
        {"v.", "vuosi", "vuotta"},
        {"kW", "kilowatti", "kilowattia"},
    };
    for (const auto& c : cases) {
        const CountedWord* found = find(c.written);
        ASSERT_NE(found, nullptr) << c.written;
        EXPECT_STREQ(found->one, c.after_one) << c.written;
        EXPECT_STREQ(found->many, c.after_five) << c.written;
    }
}

TEST(FindCountedWord, OnlyTheExactForm) {
    for (const char* written : {"KM", "Km", "k", "kmh", "km/", "KW", "M", "°c", "€€", "v", ""}) {
        EXPECT_EQ(find(written), nullptr) << written;
    }
    const CountedWord* found = find_counted_word("km/h", 2);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->written, "km");
}

TEST(SymbolWord, SymbolsWithNoNumber) {
    const struct {
        const char* written;
        const char* spoken;
    } cases[] = {
        {"&", "ja"},        {"+", "plus"}, {"=", "on yhtä kuin"}, {"@", "ät"},           {"#", "risuaita"},
        {"%", "prosentti"}, {"€", "euro"}, {"§", "pykälä"},       {"°C", "celsiusaste"},
    };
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
    for (char mark : {'a', '7', ' ', ',', '\0'}) EXPECT_EQ(address_word(mark), nullptr) << int(mark);
}

}  // namespace
