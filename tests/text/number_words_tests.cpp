/*
 * Checks the Finnish words written for a run of digits, as cardinals and as ordinals. Most tables
 * go through one helper that takes the conversion as a function pointer, so both kinds meet the
 * same buffer and length checks. The last test walks the groups of three digits in every case and
 * number to prove that the output buffer's stated size is exactly what the longest result needs.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/number_words.h"

namespace {

using NumberWords = uint16_t (*)(const char*, uint16_t, char*);

// The digits and the output in buffers of their exact sizes, unterminated
// digits among them, so that AddressSanitizer sees a read or write past
// either.
std::string words(NumberWords number_words, const std::string& digits) {
    const std::vector<char> in(digits.begin(), digits.end());
    // Filled with x and not zeros, so that a missing terminating zero isn't hidden by the buffer's
    // own contents.
    std::vector<char> out(NUMBER_WORDS_SIZE, 'x');
    const uint16_t length = number_words(in.data(), static_cast<uint16_t>(in.size()), out.data());
    // The returned length is in bytes and leaves out the terminating zero; ä counts as two.
    EXPECT_EQ(length, std::strlen(out.data())) << digits;
    return out.data();
}

struct Case {
    const char* digits;
    const char* words;
};

void expect_words(NumberWords number_words, const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(words(number_words, c.digits), c.words) << c.digits;
}

TEST(CardinalWords, UpToAHundred) {
    const std::vector<Case> cases = {
        {"0", "nolla"},
        {"1", "yksi"},
        {"2", "kaksi"},
        {"3", "kolme"},
        {"4", "neljä"},
        {"5", "viisi"},
        {"6", "kuusi"},
        {"7", "seitsemän"},
        {"8", "kahdeksan"},
        {"9", "yhdeksän"},
        {"10", "kymmenen"},
        {"11", "yksitoista"},
        {"12", "kaksitoista"},
        {"13", "kolmetoista"},
        {"14", "neljätoista"},
        {"15", "viisitoista"},
        {"16", "kuusitoista"},
        {"17", "seitsemäntoista"},
        {"18", "kahdeksantoista"},
        {"19", "yhdeksäntoista"},
        {"20", "kaksikymmentä"},
        {"21", "kaksikymmentäyksi"},
        {"30", "kolmekymmentä"},
        {"40", "neljäkymmentä"},
        {"50", "viisikymmentä"},
        {"60", "kuusikymmentä"},
        {"70", "seitsemänkymmentä"},
        {"80", "kahdeksankymmentä"},
        {"90", "yhdeksänkymmentä"},
        {"99", "yhdeksänkymmentäyhdeksän"},
    };
    expect_words(cardinal_words, cases);
}

// A multiplier of one is silent, so 100 is sata and 1000 tuhat, but the one inside a larger
// multiplier is heard: 101000 is satayksituhatta. The counted words change after any other
// multiplier, to sataa and tuhatta.
TEST(CardinalWords, HundredsAndThousandsAreOneWord) {
    const std::vector<Case> cases = {
        {"100", "sata"},
        {"101", "satayksi"},
        {"110", "satakymmenen"},
        {"115", "sataviisitoista"},
        {"200", "kaksisataa"},
        {"999", "yhdeksänsataayhdeksänkymmentäyhdeksän"},
        {"1000", "tuhat"},
        {"1001", "tuhatyksi"},
        {"1100", "tuhatsata"},
        {"2000", "kaksituhatta"},
        {"2026", "kaksituhattakaksikymmentäkuusi"},
        {"10000", "kymmenentuhatta"},
        {"11000", "yksitoistatuhatta"},
        {"100000", "satatuhatta"},
        {"101000", "satayksituhatta"},
        {"999999",
         "yhdeksänsataayhdeksänkymmentäyhdeksäntuhatta"
         "yhdeksänsataayhdeksänkymmentäyhdeksän"},
    };
    expect_words(cardinal_words, cases);
}

// The space comes only around miljoona and miljardi; the thousands and what follows them stay one
// word. A group of zeros adds nothing, so 2000000005 goes from miljardia straight to viisi.
TEST(CardinalWords, MillionsAndMilliardsAreWordsApart) {
    const std::vector<Case> cases = {
        {"1000000", "miljoona"},
        {"1000001", "miljoona yksi"},
        {"1001000", "miljoona tuhat"},
        {"2000000", "kaksi miljoonaa"},
        {"2500000", "kaksi miljoonaa viisisataatuhatta"},
        {"10000000", "kymmenen miljoonaa"},
        {"1000000000", "miljardi"},
        {"1001000000", "miljardi miljoona"},
        {"2000000005", "kaksi miljardia viisi"},
        {"1234567890",
         "miljardi kaksisataakolmekymmentäneljä miljoonaa "
         "viisisataakuusikymmentäseitsemäntuhattakahdeksansataayhdeksänkymmentä"},
        {"999999999999",
         "yhdeksänsataayhdeksänkymmentäyhdeksän miljardia "
         "yhdeksänsataayhdeksänkymmentäyhdeksän miljoonaa "
         "yhdeksänsataayhdeksänkymmentäyhdeksäntuhattayhdeksänsataayhdeksänkymmentäyhdeksän"},
    };
    expect_words(cardinal_words, cases);
}

// The row of sixteen zeros before 1000000 is longer than the fifteen digits allowed, so it passes
// only if the zeros are dropped before the length is judged.
TEST(CardinalWords, LeadingZerosAreSkipped) {
    const std::vector<Case> cases = {
        {"000", "nolla"},
        {"007", "seitsemän"},
        {"02026", "kaksituhattakaksikymmentäkuusi"},
        // the zeros do not count towards the twelve digits
        {"00000000000000001000000", "miljoona"},
    };
    expect_words(cardinal_words, cases);
}

// One and two have two forms: 21 ends in ensimmäinen, but 11 is yhdestoista. The part toista never
// changes. 2026 shows each part inflected in turn: kahdes, tuhannes, kahdes, kymmenes, kuudes.
TEST(OrdinalWords, EveryPartInflected) {
    const std::vector<Case> cases = {
        {"0", "nollas"},
        {"1", "ensimmäinen"},
        {"2", "toinen"},
        {"3", "kolmas"},
        {"4", "neljäs"},
        {"5", "viides"},
        {"6", "kuudes"},
        {"7", "seitsemäs"},
        {"8", "kahdeksas"},
        {"9", "yhdeksäs"},
        {"10", "kymmenes"},
        {"11", "yhdestoista"},
        {"12", "kahdestoista"},
        {"13", "kolmastoista"},
        {"19", "yhdeksästoista"},
        {"20", "kahdeskymmenes"},
        {"21", "kahdeskymmenesensimmäinen"},
        {"22", "kahdeskymmenestoinen"},
        {"24", "kahdeskymmenesneljäs"},
        {"30", "kolmaskymmenes"},
        {"99", "yhdeksäskymmenesyhdeksäs"},
        {"100", "sadas"},
        {"101", "sadasensimmäinen"},
        {"111", "sadasyhdestoista"},
        {"112", "sadaskahdestoista"},
        {"200", "kahdessadas"},
        {"1000", "tuhannes"},
        {"1001", "tuhannesensimmäinen"},
        {"2000", "kahdestuhannes"},
        {"2026", "kahdestuhanneskahdeskymmeneskuudes"},
        {"10000", "kymmenestuhannes"},
        {"100000", "sadastuhannes"},
        {"0012", "kahdestoista"},
    };
    expect_words(ordinal_words, cases);
}

// A group that multiplies a thousand or more ends in its multiplier, as 2
// is "kahdes" in kahdestuhannes: 1 and 2 are "ensimmäinen" and "toinen" only
// at the number's end.
TEST(OrdinalWords, MultipliersOfTheScalesTakeTheStem) {
    const std::vector<Case> cases = {
        {"21000", "kahdeskymmenesyhdestuhannes"},
        {"22000", "kahdeskymmeneskahdestuhannes"},
        {"101000", "sadasyhdestuhannes"},
        {"2000000", "kahdes miljoonas"},
        {"22000002", "kahdeskymmeneskahdes miljoonas toinen"},
    };
    expect_words(ordinal_words, cases);
}

// A multiplier of one is silent here too, giving miljoonas alone. In 3000001000 the empty group of
// millions is passed over and the single thousand is just tuhannes.
TEST(OrdinalWords, MillionsAndMilliardsAreWordsApart) {
    const std::vector<Case> cases = {
        {"1000000", "miljoonas"},
        {"1000001", "miljoonas ensimmäinen"},
        {"2500000", "kahdes miljoonas viidessadastuhannes"},
        {"1000000000", "miljardis"},
        {"3000001000", "kolmas miljardis tuhannes"},
    };
    expect_words(ordinal_words, cases);
}

TEST(NumberWords, NotANumberGivesTheEmptyText) {
    for (NumberWords number_words : {cardinal_words, ordinal_words}) {
        // The last two have sixteen digits once leading zeros are dropped, one more than is
        // accepted. A space is refused as well, so grouped digits must be joined before the call.
        for (const char* digits : {"", "12a", "-1", "1 000", "1000000000000000", "0001000000000000000"}) {
            EXPECT_EQ(words(number_words, digits), "") << digits;
        }
    }
}

// The count bounds the reading, with no need for a zero or a non-digit after it: two digits of
// 2026 are read as 20, and 24 is taken straight out of a date.
TEST(NumberWords, ReadsOnlyTheCountGiven) {
    char out[NUMBER_WORDS_SIZE];
    EXPECT_EQ(cardinal_words("2026", 2, out), std::strlen("kaksikymmentä"));
    EXPECT_STREQ(out, "kaksikymmentä");
    EXPECT_EQ(ordinal_words("24.12.", 2, out), std::strlen("kahdeskymmenesneljäs"));
    EXPECT_STREQ(out, "kahdeskymmenesneljäs");
}

// The parts of a number join with at most one space between them, so the
// longest number of fifteen digits in a form is made of each group's
// longest; every group of every place is walked in every form to find them.
TEST(NumberWords, SizeHoldsTheLongestNumber) {
    size_t longest = 0;
    std::vector<char> out(NUMBER_WORDS_SIZE);
    const auto length_of = [&](const std::string& digits, NumeralForm form) {
        return numeral_words(digits.data(), static_cast<uint16_t>(digits.size()), form, out.data());
    };
    for (const bool ordinal : {false, true}) {
        for (const GrammaticalNumber number : {SINGULAR, PLURAL}) {
            for (uint16_t c = 0; c < CASE_COUNT; ++c) {
                const NumeralForm form = {ordinal, static_cast<GrammaticalCase>(c), number};
                // Starts as fifteen zeros; each place then receives the group that was longest
                // there by itself.
                std::string longest_digits(NUMBER_DIGITS_MAX, '0');
                for (size_t place = 0; place < NUMBER_DIGITS_MAX; place += 3) {
                    // Only a strictly longer text replaces the best, so the first of several
                    // equally long groups is kept.
                    std::string best = "000";
                    size_t best_length = 0;
                    for (int group = 0; group < 1000; ++group) {
                        std::string digits(NUMBER_DIGITS_MAX, '0');
                        // Adding 1000 and cutting off the first digit keeps the leading zeros: 7
                        // becomes 1007 and then 007.
                        const std::string three = std::to_string(1000 + group).substr(1);
                        digits.replace(place, 3, three);
                        // The group is measured with zeros in all other places, so its length
                        // includes its scale word, and the last place also shows the forms used at
                        // a number's end.
                        const size_t length = length_of(digits, form);
                        if (length > best_length) best = three, best_length = length;
                    }
                    longest_digits.replace(place, 3, best);
                }
                // The joined number is measured anew, because the sum of the single lengths would
                // miss the spaces between the parts.
                longest = std::max(longest, static_cast<size_t>(length_of(longest_digits, form)));
            }
        }
    }
    // One byte is added for the terminating zero. Equality makes the test fail for a size too
    // large as well as too small, so a change in the words that alters the longest form must
    // change the constant too.
    EXPECT_EQ(longest + 1, NUMBER_WORDS_SIZE);
}

}  // namespace
