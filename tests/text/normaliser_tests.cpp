// What a Finnish reader says for numbers, symbols, units, abbreviations,
// spelled words and addresses, as the text layer hands it to the line
// speaker: one table per group, each row a text of the user's and the
// line it becomes. The expected words are written out here by hand.
#include <string>

#include <gtest/gtest.h>

#include "support/readings.h"

namespace {

// Thousands are joined to the hundreds after them in one word, while millions and above stand
// apart: 2 500 000 is "kaksi miljoonaa viisisataatuhatta". A leading one is not said, so 1000 is
// "tuhat" and 1 000 000 is "miljoona". Grouping raises the length that is still read as a number:
// thirteen digits in groups give "biljoona", but thirteen in one run are said digit by digit. With
// groups the limit lies between fifteen digits and sixteen.
TEST(Normaliser, ReadsCardinals) {
    // A literal is broken in two where a digit or a letter from A to F follows an escaped byte. A
    // hex escape takes in every hex digit behind it, so \xA0 and 500 written together would be one
    // escape too large for a char. The later tables break theirs for the same reason; keep the
    // breaks when editing a row.
    expect_readings({
        {"Niit\xC3\xA4 oli 0.", "Niitä oli nolla.\n"},
        {"Niit\xC3\xA4 oli 7 ja 42.", "Niitä oli seitsemän ja neljäkymmentäkaksi.\n"},
        {"Vuodessa on 365 p\xC3\xA4iv\xC3\xA4\xC3\xA4.", "Vuodessa on kolmesataakuusikymmentäviisi päivää.\n"},
        {"Vuonna 2026 satoi.", "Vuonna kaksituhattakaksikymmentäkuusi satoi.\n"},
        {"Luvut 1000, 1001 ja 101000.", "Luvut tuhat, tuhatyksi ja satayksituhatta.\n"},
        // Thousands grouped by a space, a no-break space, a thin space.
        {"Yleis\xC3\xB6\xC3\xA4 oli 12 500.", "Yleisöä oli kaksitoistatuhattaviisisataa.\n"},
        {"Yleis\xC3\xB6\xC3\xA4 oli 12\xC2\xA0"
         "500.",
         "Yleisöä oli kaksitoistatuhattaviisisataa.\n"},
        {"Summa 1\xE2\x80\x89"
         "000\xE2\x80\x89"
         "000 kertyi.",
         "Summa miljoona kertyi.\n"},
        {"Summa 2 500 000 kertyi.", "Summa kaksi miljoonaa viisisataatuhatta kertyi.\n"},
        {"Suurin on 999 999 999 999.",
         "Suurin on yhdeksänsataayhdeksänkymmentäyhdeksän miljardia "
         "yhdeksänsataayhdeksänkymmentäyhdeksän miljoonaa "
         "yhdeksänsataayhdeksänkymmentäyhdeksäntuhattayhdeksänsataayhdeksänkymmentäyhdeksän.\n"},
        // Longer runs, and runs with a leading zero, digit by digit.
        {"Tili 1234567890123 on auki.",
         "Tili yksi kaksi kolme neljä viisi kuusi seitsemän kahdeksan yhdeksän nolla yksi kaksi kolme on auki.\n"},
        {"Velkaa oli 1 000 000 000 000 ja 999 999 999 999 999.",
         "Velkaa oli biljoona ja yhdeksänsataayhdeksänkymmentäyhdeksän biljoonaa "
         "yhdeksänsataayhdeksänkymmentäyhdeksän miljardia yhdeksänsataayhdeksänkymmentäyhdeksän miljoonaa "
         "yhdeksänsataayhdeksänkymmentäyhdeksäntuhattayhdeksänsataayhdeksänkymmentäyhdeksän.\n"},
        {"Luku 1 000 000 000 000 000 on liian suuri.",
         "Luku yksi nolla nolla nolla nolla nolla nolla nolla nolla nolla nolla nolla nolla nolla nolla nolla on "
         "liian suuri.\n"},
        {"Postinumero on 00100.", "Postinumero on nolla nolla yksi nolla nolla.\n"},
        {"Soita numeroon 040 123 4567.",
         "Soita numeroon nolla neljä nolla yksi kaksi kolme neljä viisi kuusi seitsemän.\n"},
    });
}

// A comma is read as "pilkku" and a full stop between numbers as "piste". Two decimals are joined
// into one number, 3,25 ending in "kaksikymmentäviisi", unless the first is a zero, as 0,05 needs
// its "nolla viisi". Five decimals are said one by one.
TEST(Normaliser, ReadsSignsDecimalsAndRanges) {
    // What surrounds a dash decides its reading. Before a number with a space in front it is
    // "miinus", whether written as a hyphen, an en dash or a minus sign. Between two numbers it
    // puts the first in the "from" case and the second in the "to" case, and between two dates
    // only the days change, not the months. In 10-luvulla it joins the parts into one word, and
    // the open hyphen of 1960- is silent.
    expect_readings({
        {"Pakkasta oli -5 astetta.", "Pakkasta oli miinus viisi astetta.\n"},
        {"Pakkasta oli \xE2\x80\x93"
         "12 astetta.",
         "Pakkasta oli miinus kaksitoista astetta.\n"},
        {"Tulos oli \xE2\x88\x92"
         "3.",
         "Tulos oli miinus kolme.\n"},
        {"Lis\xC3\xA4\xC3\xA4 +5 astetta.", "Lisää plus viisi astetta.\n"},
        {"Arvo on 3,5.", "Arvo on kolme pilkku viisi.\n"},
        {"Arvo on 3,25.", "Arvo on kolme pilkku kaksikymmentäviisi.\n"},
        {"Arvo on 0,05.", "Arvo on nolla pilkku nolla viisi.\n"},
        {"Arvo on 3,14159.", "Arvo on kolme pilkku yksi neljä yksi viisi yhdeksän.\n"},
        // A range is read with the pause of its dash.
        {"Tulijoita oli 5-10.", "Tulijoita oli viidestä kymmeneen.\n"},
        {"Se oli 10-luvulla.", "Se oli kymmenenluvulla.\n"},
        {"Se oli 1960- ja 1970-luvuilla.",
         "Se oli tuhatyhdeksänsataakuusikymmentä ja tuhatyhdeksänsataaseitsemänkymmentäluvuilla.\n"},
        {"Auki 1.3.\xE2\x80\x93"
         "31.10. joka vuosi.",
         "Auki ensimmäisestä maaliskuuta kolmanteenkymmenenteenensimmäiseen lokakuuta joka vuosi.\n"},
        {"Versio 1.5 ilmestyi.", "Versio yksi piste viisi ilmestyi.\n"},
    });
}

// A full stop after a number makes an ordinal when a lower-case word or a comma follows, and the
// ordinal takes the case of its noun: "2. kerroksessa" gives "toisessa kerroksessa".
TEST(Normaliser, ReadsOrdinalsAndDates) {
    // The words around a date choose the case of its day: "on" leaves it "kuudes", "alkaen" makes
    // it "kuudennesta", and "Alkaa" makes it "viidentenä". The month stays "joulukuuta" or the
    // like throughout. Leading zeros in 05.06. are not said, and the year 26 is read as it stands,
    // without a century. Where the date's last full stop also ends the sentence, the expected text
    // holds two lines, each with its own line feed.
    expect_readings({
        {"3. luku alkaa.", "kolmas luku alkaa.\n"},
        {"Se oli 21. p\xC3\xA4iv\xC3\xA4.", "Se oli kahdeskymmenesensimmäinen päivä.\n"},
        {"Sijat 1., 2. ja 3. jaettiin.", "Sijat ensimmäinen, toinen ja kolmas jaettiin.\n"},
        {"Asun 2. kerroksessa.", "Asun toisessa kerroksessa.\n"},
        // A number whose full stop ends the sentence stays a cardinal, also
        // before a capitalised word.
        {"Joukkueita oli 12. Kaikki pelasivat.", "Joukkueita oli kaksitoista.\nKaikki pelasivat.\n"},
        {"Aatto on 24.12.2026 taas.",
         "Aatto on kahdeskymmenesneljäs joulukuuta kaksituhattakaksikymmentäkuusi taas.\n"},
        {"Juhla on 1.5. puistossa.", "Juhla on ensimmäinen toukokuuta puistossa.\n"},
        {"Auki 6.12. alkaen.", "Auki kuudennesta joulukuuta alkaen.\n"},
        {"Juhla on 6.12. Tervetuloa.", "Juhla on kuudes joulukuuta.\nTervetuloa.\n"},
        {"Aatto oli 24.12.26 silloin.", "Aatto oli kahdeskymmenesneljäs joulukuuta kaksikymmentäkuusi silloin.\n"},
        {"Alkaa 05.06.2026 klo 8.", "Alkaa viidentenä kesäkuuta kaksituhattakaksikymmentäkuusi kello kahdeksan.\n"},
    });
}

// A colon between hours and minutes is enough to bring in "kello", but a full stop is not: 12:30
// gets the word and a bare 12.30 does not. A "kello" already written is not doubled. Minutes of 00
// are dropped, in a range too, where the hours alone take the cases.
TEST(Normaliser, ReadsTimes) {
    expect_readings({
        {"Alkaa klo 12.30 salissa.", "Alkaa kello kaksitoista kolmekymmentä salissa.\n"},
        {"Alkaa 12:30 salissa.", "Alkaa kello kaksitoista kolmekymmentä salissa.\n"},
        {"Alkaa kello 12:30.", "Alkaa kello kaksitoista kolmekymmentä.\n"},
        {"Alkaa 12.30 salissa.", "Alkaa kaksitoista kolmekymmentä salissa.\n"},
        {"Juna l\xC3\xA4htee 18:45.", "Juna lähtee kello kahdeksantoista neljäkymmentäviisi.\n"},
        {"Alkaa klo 8 aamulla.", "Alkaa kello kahdeksan aamulla.\n"},
        {"Alkaa klo 12.00 ja 12.05 taas.", "Alkaa kello kaksitoista ja kaksitoista nolla viisi taas.\n"},
        {"Auki klo 9.00-18.00.", "Auki kello yhdeksästä kahdeksaantoista.\n"},
        // After klo a full stop behind the minutes makes no date.
        {"Alkaa klo 10.10. Tule.", "Alkaa kello kymmenen kymmenen.\nTule.\n"},
    });
}

// Every minute of an hour after klo, its words made here from the digits'
// own: a leading zero read as nolla, the tens and the units joined.
TEST(Normaliser, ReadsEveryMinuteOfAnHour) {
    // Indexed by a digit, and used for the tens digit as well as the units. The empty entry at 0
    // lets full tens end after "kymmentä", so 20 becomes "kaksikymmentä".
    const char* const units[] = {"",      "yksi",  "kaksi",     "kolme",     "neljä",
                                 "viisi", "kuusi", "seitsemän", "kahdeksan", "yhdeksän"};
    for (int minute = 0; minute < 60; ++minute) {
        const int tens = minute / 10;
        const int unit = minute % 10;
        // The space before the minutes belongs to this string, so that minute 0 adds nothing at
        // all and the line reads "kolmetoista salissa" with a single space. Minute 5 is complete
        // here as " nolla viisi"; from 10 up only the space is set, and one of the next three
        // lines adds the word.
        std::string words = minute == 0 ? "" : tens == 0 ? std::string(" nolla ") + units[unit] : " ";
        // Ten needs a line of its own: with unit 0 the rule for the teens would leave a bare
        // "toista".
        if (minute == 10) words += "kymmenen";
        if (minute > 10 && minute < 20) words += std::string(units[unit]) + "toista";
        // For 45 this joins units[4], "kymmentä" and units[5] into "neljäkymmentäviisi".
        if (tens >= 2) words += std::string(units[tens]) + "kymmentä" + units[unit];
        // Both digits are written even below ten, so minute 5 goes in as 13.05.
        const std::string digits = {static_cast<char>('0' + tens), static_cast<char>('0' + unit)};
        EXPECT_EQ(spoken_text_of("Alkaa klo 13." + digits + " salissa."),
                  "Alkaa kello kolmetoista" + words + " salissa.\n")
            << digits;
    }
}

// One takes the singular of the unit and other numbers the partitive: "yksi euro", "viisi euroa".
// After "miljoona" the currency is partitive even when the number is 1. A currency sign written
// before its number is spoken after it. In km/h only the first unit follows the number, and
// "tunnissa" stays the same.
TEST(Normaliser, ReadsSymbolsAndUnitsInTheFormTheNumberAsks) {
    // The place of § matters: before 14 it leaves a cardinal, "pykälä neljätoista", and after it
    // makes an ordinal, "neljästoista pykälä". An ending after a colon, as in -18 °C:ssa, inflects
    // both the number and the unit.
    expect_readings({
        {"Korko on 1 % ja 5 % ja 5%.", "Korko on yksi prosentti ja viisi prosenttia ja viisi prosenttia.\n"},
        {"Hinta 1 \xE2\x82\xAC ja 5 \xE2\x82\xAC.", "Hinta yksi euro ja viisi euroa.\n"},
        {"Hinta 12,50 \xE2\x82\xAC.", "Hinta kaksitoista pilkku viisikymmentä euroa.\n"},
        {"Hinta 1 milj. \xE2\x82\xAC ja 14,2 mrd. $.",
         "Hinta yksi miljoona euroa ja neljätoista pilkku kaksi miljardia dollaria.\n"},
        {"Hinta \xE2\x82\xAC"
         "5 tai $1 tai \xC2\xA3"
         "3.",
         "Hinta viisi euroa tai yksi dollari tai kolme puntaa.\n"},
        {"Katso \xC2\xA7 14 ja 14 \xC2\xA7.", "Katso pykälä neljätoista ja neljästoista pykälä.\n"},
        {"Ulkona 20 \xC2\xB0"
         "C ja 1 \xC2\xB0"
         "C.",
         "Ulkona kaksikymmentä celsiusastetta ja yksi celsiusaste.\n"},
        {"Ulkona -18 \xC2\xB0"
         "C:ssa.",
         "Ulkona miinus kahdeksassatoista celsiusasteessa.\n"},
        {"Kulma 90 \xC2\xB0.", "Kulma yhdeksänkymmentä astetta.\n"},
        {"Matka 1 km ja 5 km.", "Matka yksi kilometri ja viisi kilometriä.\n"},
        // A decimal counts as many, 1,5 as 5 does.
        {"Matka 1,5 km.", "Matka yksi pilkku viisi kilometriä.\n"},
        {"Hinta 1,50 \xE2\x82\xAC.", "Hinta yksi pilkku viisikymmentä euroa.\n"},
        {"Mitat 3 m, 2 cm ja 7 mm.", "Mitat kolme metriä, kaksi senttimetriä ja seitsemän millimetriä.\n"},
        {"Paino 1 kg ja 300 g.", "Paino yksi kilogramma ja kolmesataa grammaa.\n"},
        {"Vett\xC3\xA4 2 l ja 1 dl.", "Vettä kaksi litraa ja yksi desilitra.\n"},
        {"Aika 1 h, 15 min ja 30 s.", "Aika yksi tunti, viisitoista minuuttia ja kolmekymmentä sekuntia.\n"},
        {"Nopeus 80 km/h ja 1 km/h.", "Nopeus kahdeksankymmentä kilometriä tunnissa ja yksi kilometri tunnissa.\n"},
        {"Ostin 4 kpl ja 5kpl.", "Ostin neljä kappaletta ja viisi kappaletta.\n"},
        {"Tom & Jerry.", "Tom ja Jerry.\n"},
        {"Lasku 2 + 2 = 4.", "Lasku kaksi plus kaksi on yhtä kuin neljä.\n"},
        {"Merkit @ ja # ja %.", "Merkit ät ja risuaita ja prosentti.\n"},
    });
}

// The full stop of an abbreviation is used up with it, and reaches the line only where it also
// ends the sentence. A capital after it does not settle that: "jne. Sitten" breaks the line, while
// "esim. Helsinki" and "prof. Nieminen" run on.
TEST(Normaliser, ReadsAbbreviationsAsWholeWords) {
    // An expansion starts in lower case even at the head of a sentence, so "Esim." becomes
    // "esimerkiksi". A bare s is seconds after a number in the units' table, but "s." before a
    // number is "sivu" here.
    expect_readings({
        {"Esim. t\xC3\xA4m\xC3\xA4 k\xC3\xA4y.", "esimerkiksi tämä käy.\n"},
        {"Omenat, p\xC3\xA4\xC3\xA4rynat jne. ovat tuoreita.", "Omenat, päärynat ja niin edelleen ovat tuoreita.\n"},
        // jne. may end a sentence, esim. may not.
        {"Omenat jne. Sitten muuta.", "Omenat ja niin edelleen.\nSitten muuta.\n"},
        {"Kaupunki, esim. Helsinki, on iso.", "Kaupunki, esimerkiksi Helsinki, on iso.\n"},
        {"H\xC3\xA4n on mm. ns. asiantuntija n. 5 vuotta.",
         "Hän on muun muassa niin sanottu asiantuntija noin viisi vuotta.\n"},
        {"Ks. s. 12, vrt. luku 3.", "katso sivu kaksitoista, vertaa luku kolme.\n"},
        {"Kahvi, tee tms. tai mehu yms. ja muu ym. kelpaa.",
         "Kahvi, tee tai muuta sellaista tai mehu ynnä muuta sellaista ja muu ynnä muuta kelpaa.\n"},
        {"Vuonna 500 eKr. ja 100 jKr. oli sotia.",
         "Vuonna viisisataa ennen kristusta ja sata jälkeen kristuksen oli sotia.\n"},
        {"Puhuja oli tri Virtanen ja prof. Nieminen.", "Puhuja oli tohtori Virtanen ja professori Nieminen.\n"},
        {"Se on ts. uusi, so. tuore.", "Se on toisin sanoen uusi, se on tuore.\n"},
        {"Huom. puh. on auki.", "huomaa puhelin on auki.\n"},
        {"Kokous klo 9.", "Kokous kello yhdeksän.\n"},
    });
}

// Words that look like abbreviations without their full stop, units without
// a number, a word in capitals too long for initials, and any ordinary word,
// are read exactly as written.
TEST(Normaliser, LeavesOrdinaryWordsAsTheyAre) {
    // The list also holds words the reader itself puts in for numbers and marks, such as "sata",
    // "kello" and "piste", and words whose first letter takes two bytes.
    const char* const words[] = {
        "so",   "ns",   "mm",    "jne",   "esim",  "vrt", "km",   "kg",    "ja",    "on",
        "se",   "ei",   "me",    "he",    "te",    "yö",  "öljy", "Äiti",  "Öisin", "Ylä",
        "mies", "sata", "kello", "tuhat", "piste", "hmm", "kala", "Joona", "JOONA", "talo",
    };
    // The word stands mid-sentence with no number before it and no full stop behind it, so nothing
    // around it invites an expansion.
    for (const char* word : words)
        EXPECT_EQ(spoken_text_of(std::string("Sana ") + word + " on t\xC3\xA4ss\xC3\xA4."),
                  std::string("Sana ") + word + " on tässä.\n");
    // One string is both the input and the expected text, so the line feed is the only change
    // allowed.
    const std::string sentence = "Merimiehet pelk\xC3\xA4siv\xC3\xA4t ja huusivat apua kukin omalta jumalaltaan.";
    EXPECT_EQ(spoken_text_of(sentence), sentence + "\n");
}

// An ending after the colon is attached to the name of the last letter, not to the word: P is
// "pee", so SDP:n ends in "peen".
TEST(Normaliser, SpellsWordsInCapitalsWithoutAVowel) {
    // The full stops of initials are silent and end no sentence, even with the capital of
    // Paasikivi after them. A digit behind the letters is read as a number, as in MP3.
    expect_readings({
        {"SDP ja TV ja HTML.", "äs dee pee ja tee vee ja hoo tee äm äl.\n"},
        {"SDP:n kokous ja TV:ss\xC3\xA4 uutiset.", "äs dee peen kokous ja tee veessä uutiset.\n"},
        // A name that ends in a consonant takes a vowel before the ending.
        {"KPS:n peli ja Z:n muoto.", "koo pee ässän peli ja tsetin muoto.\n"},
        {"K-kauppa on auki.", "koo kauppa on auki.\n"},
        {"Tiedosto on MP3.", "Tiedosto on äm pee kolme.\n"},
        {"J. K. Paasikivi puhui.", "jii koo Paasikivi puhui.\n"},
    });
}

// Inside an address the marks are named, so a slash is "kauttaviiva" although the one in "ja/tai"
// is silent. The parts www and https are spelled out in small letters too, while fi and example
// are read as words. The full stop after the last part ends the sentence and is not a "piste".
TEST(Normaliser, ReadsAddressesByTheirParts) {
    expect_readings({
        {"Katso www.esimerkki.fi heti.", "Katso vee vee vee piste esimerkki piste fi heti.\n"},
        {"Katso https://kirjasto.example/aukiolo heti.",
         "Katso hoo tee tee pee äs kaksoispiste kauttaviiva kauttaviiva kirjasto piste example kauttaviiva aukiolo "
         "heti.\n"},
        {"Kirjoita nimi.sukunimi@esimerkki.fi. Kiitos.",
         "Kirjoita nimi piste sukunimi ät esimerkki piste fi.\nKiitos.\n"},
        {"Katso esimerkki.fi -sivulta.", "Katso esimerkki piste fi sivulta.\n"},
    });
}

// Brackets and free dashes turn into a comma, but never beside another mark or at the start of a
// line: "(ks. liite)." closes with its full stop alone, and an opening dash vanishes. An
// apostrophe goes without leaving a space, unlike the hyphen of a compound.
TEST(Normaliser, ReadsMarksAsAReaderPausesOnThem) {
    // A closing mark breaks the line only when the next sentence starts with a capital: "Tule! hän
    // huusi." stays on one line, while "Mitä? Ei" becomes two. The single character for an
    // ellipsis comes out as three full stops, just as the typed ones do.
    expect_readings({
        // Quotes are left out, as the line speaker leaves out the stored
        // text's double quote.
        {"H\xC3\xA4n sanoi: \"Tule!\" ja l\xC3\xA4hti.", "Hän sanoi: Tule! ja lähti.\n"},
        {"\xE2\x80\x9CTule\xE2\x80\x9D, h\xC3\xA4n sanoi. \xC2\xBBNyt\xC2\xAB, h\xC3\xA4n toisti.",
         "Tule, hän sanoi.\nNyt, hän toisti.\n"},
        {"Vaa'an koukku.", "Vaaan koukku.\n"},
        // Brackets and a free dash pause between words; a compound's hyphen
        // is a space, the open one of alku- ja loppup\xC3\xA4\xC3\xA4 nothing.
        {"Mies (vanha) tuli.", "Mies, vanha, tuli.\n"},
        {"Tuli (ks. liite).", "Tuli, katso liite.\n"},
        {"Mies tuli \xE2\x80\x93 ja meni.", "Mies tuli, ja meni.\n"},
        {"\xE2\x80\x93 Tule, h\xC3\xA4n sanoi.", "Tule, hän sanoi.\n"},
        {"Linja-auto ja alku- ja loppup\xC3\xA4\xC3\xA4.", "Linja auto ja alku ja loppupää.\n"},
        // Spaces: runs and tabs are one, none before a mark.
        {"Kala  \t ui , ja  talo .", "Kala ui, ja talo.\n"},
        {"Odotin... ja odotin\xE2\x80\xA6 ja l\xC3\xA4hdin.", "Odotin... ja odotin... ja lähdin.\n"},
        {"Tule! h\xC3\xA4n huusi. Mit\xC3\xA4? Ei mit\xC3\xA4\xC3\xA4n!", "Tule! hän huusi.\nMitä?\nEi mitään!\n"},
        // Marks no reader says part words.
        {"Kala*talo ja ja/tai.", "Kala talo ja ja tai.\n"},
    });
}

}  // namespace
