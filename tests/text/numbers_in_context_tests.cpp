// Numbers as a careful newsreader reads them in a sentence: in the case of
// their noun, dates, ranges, Roman numerals, fractions, telephone numbers
// and the symbols between numbers. One table per group, each row a text of
// our own Finnish and the line it becomes.
#include <gtest/gtest.h>

#include "support/readings.h"

namespace {

TEST(NumbersInContext, CardinalsTakeTheCaseOfTheirNoun) {
    expect_readings({
        {"Kauppa on 5 kilometrin päässä.", "Kauppa on viiden kilometrin päässä.\n"},
        {"Talo valmistui 3 päivässä.", "Talo valmistui kolmessa päivässä.\n"},
        {"Hän sai 2 000 euron sakon.", "Hän sai kahdentuhannen euron sakon.\n"},
        {"Korko nousi 3 prosentista 4 prosenttiin.", "Korko nousi kolmesta prosentista neljään prosenttiin.\n"},
        {"Kävin 3 pienessä kylässä.", "Kävin kolmessa pienessä kylässä.\n"},
        {"Näyttely kiersi 5 eri kaupungissa.", "Näyttely kiersi viidessä eri kaupungissa.\n"},
        {"Hän puhui 21 kielellä.", "Hän puhui kahdellakymmenelläyhdellä kielellä.\n"},
        {"Tilaa oli 1 500 hengelle.", "Tilaa oli tuhannelleviidellesadalle hengelle.\n"},
        {"Ostin 5 ja 6 metrin laudat.", "Ostin viiden ja kuuden metrin laudat.\n"},
        // A partitive noun after a number keeps the numeral a nominative.
        {"Paikalla oli 12 henkeä.", "Paikalla oli kaksitoista henkeä.\n"},
        {"Hän on 3 lasta.", "Hän on kolme lasta.\n"},
        // -stA after rr or nn is the partitive of a noun in -os or -ös, after
        // one consonant an elative.
        {"Talossa on 3 kerrosta ja 2 luonnosta.", "Talossa on kolme kerrosta ja kaksi luonnosta.\n"},
        {"Lippu nousi 3 eurosta 4 euroon.", "Lippu nousi kolmesta eurosta neljään euroon.\n"},
        // The in of a tool's name is no genitive, a compound of sana no essive.
        {"Siinä on 1 valitsin, 1 avain ja 1 puhelin.", "Siinä on yksi valitsin, yksi avain ja yksi puhelin.\n"},
        {"Kirjoita 1 avainsana.", "Kirjoita yksi avainsana.\n"},
        // A verb, a capital or a label leaves the nominative.
        {"Heitä oli 3 jaettiin.", "Heitä oli kolme jaettiin.\n"},
        {"Vuonna 2020 tehdyssä tutkimuksessa.", "Vuonna kaksituhattakaksikymmentä tehdyssä tutkimuksessa.\n"},
        {"Katso sivulla 5 olevaa kuvaa.", "Katso sivulla viisi olevaa kuvaa.\n"},
        {"Aja tietä 4 Ouluun.", "Aja tietä neljä Ouluun.\n"},
        // A postposition after a year.
        {"Tavoite on saavutettava 2030 mennessä.",
         "Tavoite on saavutettava kahteentuhanteenkolmeenkymmeneen mennessä.\n"},
        {"Laki on voimassa 2027 alkaen.", "Laki on voimassa kahdestatuhannestakahdestakymmenestäseitsemästä alkaen.\n"},
    });
}

TEST(NumbersInContext, AnEndingAfterAColonInflectsTheNumberAndItsUnit) {
    expect_readings({
        {"Hinta nousi 10 %:lla.", "Hinta nousi kymmenellä prosentilla.\n"},
        {"Osuus on 50 %:n luokkaa.", "Osuus on viidenkymmenen prosentin luokkaa.\n"},
        {"Se on 40 km:n päässä.", "Se on neljänkymmenen kilometrin päässä.\n"},
        {"Maksoin 10 €:n maksun.", "Maksoin kymmenen euron maksun.\n"},
        {"Se jaetaan 5:llä.", "Se jaetaan viidellä.\n"},
        {"Vuoden 2026:n budjetti.", "Vuoden kahdentuhannenkahdenkymmenenkuuden budjetti.\n"},
        {"Lämpö nousi 3,5 %:iin.", "Lämpö nousi kolmeen pilkku viiteen prosenttiin.\n"},
        // § numbers a section: an ordinal.
        {"Katso 12 §:n säännös ja 2 §.", "Katso kahdennentoista pykälän säännös ja toinen pykälä.\n"},
    });
}

TEST(NumbersInContext, OrdinalsTakeTheCaseOfTheirNoun) {
    expect_readings({
        {"Asun 5. kerroksessa.", "Asun viidennessä kerroksessa.\n"},
        {"Se oli ennen 2. maailmansotaa.", "Se oli ennen toista maailmansotaa.\n"},
        {"Hän pääsi 2. sijalle.", "Hän pääsi toiselle sijalle.\n"},
        {"Yritin 3. kertaa.", "Yritin kolmatta kertaa.\n"},
        {"Vietämme 100. juhlaa 1000. kertaa.", "Vietämme sadatta juhlaa tuhannetta kertaa.\n"},
        {"Kirja kertoo sodan 20. vuodesta.", "Kirja kertoo sodan kahdennestakymmenennestä vuodesta.\n"},
        // A year's full stop before the next sentence's number, and a number
        // before a capital, are cardinals that end a sentence.
        {"Hän syntyi vuonna 1945. 1950-luvulla hän muutti.",
         "Hän syntyi vuonna tuhatyhdeksänsataaneljäkymmentäviisi.\ntuhatyhdeksänsataaviisikymmentäluvulla hän "
         "muutti.\n"},
    });
}

TEST(NumbersInContext, DatesAsANewsreaderReadsThem) {
    expect_readings({
        {"Aatto on 24.12.2026.", "Aatto on kahdeskymmenesneljäs joulukuuta kaksituhattakaksikymmentäkuusi.\n"},
        {"Laki on voimassa 1.5.2025 alkaen.",
         "Laki on voimassa ensimmäisestä toukokuuta kaksituhattakaksikymmentäviisi alkaen.\n"},
        {"Hakemukset on jätettävä 31.3. mennessä.",
         "Hakemukset on jätettävä kolmanteenkymmenenteenensimmäiseen maaliskuuta mennessä.\n"},
        {"Juhla pidetään 6.12. kaupungintalolla.", "Juhla pidetään kuudentena joulukuuta kaupungintalolla.\n"},
        // A name in a case of place after the date says where, and begins no
        // sentence.
        {"Kokous pidetään 5.3. Turussa.", "Kokous pidetään viidentenä maaliskuuta Turussa.\n"},
        {"Juhla on 6.12. Tervetuloa!", "Juhla on kuudes joulukuuta.\nTervetuloa!\n"},
        {"Ilmoittaudu ennen 15.8. toimistoon.", "Ilmoittaudu ennen viidettätoista elokuuta toimistoon.\n"},
        {"Messut ovat 5.-7.6. hallissa.", "Messut ovat viidennestä seitsemänteen kesäkuuta hallissa.\n"},
        {"Näyttely on auki 1.3.-31.10. joka päivä.",
         "Näyttely on auki ensimmäisestä maaliskuuta kolmanteenkymmenenteenensimmäiseen lokakuuta joka päivä.\n"},
        // A figure's and a version's numbers are no dates.
        {"Katso Kuva 2.10. ja luku 3.2 sekä versio 1.2.7 nyt.",
         "Katso Kuva kaksi piste kymmenen. ja luku kolme piste kaksi sekä versio yksi piste kaksi piste seitsemän "
         "nyt.\n"},
        {"Katso kaavio 6.12.", "Katso kaavio kuusi piste kaksitoista.\n"},
    });
}

TEST(NumbersInContext, RangesFromTheFirstToTheSecond) {
    expect_readings({
        {"Paikalla oli 5-10 henkeä.", "Paikalla oli viidestä kymmeneen henkeä.\n"},
        {"Auki klo 9-17 arkisin.", "Auki kello yhdeksästä seitsemääntoista arkisin.\n"},
        {"Auki klo 9.30-16.00.", "Auki kello yhdeksästä kolmestakymmenestä kuuteentoista.\n"},
        {"Matka on 5-10 km.", "Matka on viidestä kymmeneen kilometriä.\n"},
        {"Se on 5-10 kilometrin päässä.", "Se on viiden-kymmenen kilometrin päässä.\n"},
        // Years and scores are read as they stand, with the pause.
        {"Ottelu päättyi 2-1 kotijoukkueelle.", "Ottelu päättyi kaksi-yksi kotijoukkueelle.\n"},
        {"Sota kesti vuodet 1939-1945.",
         "Sota kesti vuodet tuhatyhdeksänsataakolmekymmentäyhdeksän-tuhatyhdeksänsataaneljäkymmentäviisi.\n"},
    });
}

// A ruler's numeral is an ordinal, a part's after its word a cardinal.
TEST(NumbersInContext, RomanNumeralsNumberRulersAndParts) {
    expect_readings({
        {"Kaarle XII kuoli.", "Kaarle kahdestoista kuoli.\n"},
        {"Kaarle XII:n sota jatkui.", "Kaarle kahdennentoista sota jatkui.\n"},
        {"Sen teki Kustaa III itse.", "Sen teki Kustaa kolmas itse.\n"},
        {"II maailmansota alkoi.", "toinen maailmansota alkoi.\n"},
        {"Se oli II maailmansodan aikaan.", "Se oli toisen maailmansodan aikaan.\n"},
        {"Luku IV kertoo sen.", "Luku neljä kertoo sen.\n"},
        {"Pietari I ja Aleksanteri I:n sota.", "Pietari ensimmäinen ja Aleksanteri ensimmäisen sota.\n"},
        {"Se oli I maailmansodassa.", "Se oli ensimmäisessä maailmansodassa.\n"},
        // A smaller letter before a larger one is taken from it.
        {"Kaarle IX kuoli.", "Kaarle yhdeksäs kuoli.\n"},
        {"Kaarle IX:n aikaan.", "Kaarle yhdeksännen aikaan.\n"},
        {"Luku XIX kertoo sen.", "Luku yhdeksäntoista kertoo sen.\n"},
        {"Luku XL kertoo sen.", "Luku neljäkymmentä kertoo sen.\n"},
        {"Pius XI ja Pius XIV.", "Pius yhdestoista ja Pius neljästoista.\n"},
        {"Luku LXXXIX kertoo sen.", "Luku kahdeksankymmentäyhdeksän kertoo sen.\n"},
        // Capitals that are words or sizes stay what they are.
        {"XL koko loppui.", "äks äl koko loppui.\n"},
        {"Ostin CD:n eilen.", "Ostin see deen eilen.\n"},
    });
}

// A numeral of 90 and up takes C after X.
TEST(NumbersInContext, RomanNumeralsFromNinetyUp) {
    expect_readings({
        {"Luku XC kertoo sen.", "Luku yhdeksänkymmentä kertoo sen.\n"},
        {"Luku XCIX kertoo sen.", "Luku yhdeksänkymmentäyhdeksän kertoo sen.\n"},
        {"Kaarle XC:n aikaan.", "Kaarle yhdeksännenkymmenennen aikaan.\n"},
    });
}

TEST(NumbersInContext, Fractions) {
    expect_readings({
        {"Lisää ½ dl maitoa.", "Lisää puoli desilitraa maitoa.\n"},
        {"Jauhoja 1½ kg ja sokeria 2½ dl.", "Jauhoja puolitoista kilogrammaa ja sokeria kaksi ja puoli desilitraa.\n"},
        {"Odotin ¾ tuntia.", "Odotin kolme neljäsosaa tuntia.\n"},
        {"Äänestäjistä 3/4 oli paikalla.", "Äänestäjistä kolme neljäsosaa oli paikalla.\n"},
        {"Heistä 1/3 jäi.", "Heistä kolmasosa jäi.\n"},
        {"Lisää ½ tl. Jäljellä on 1/4.", "Lisää puoli teelusikallista.\nJäljellä on neljäsosa.\n"},
        {"Auki 24/7 aina.", "Auki kaksikymmentäneljä kauttaviiva seitsemän aina.\n"},
    });
}

TEST(NumbersInContext, TelephoneNumbersPostcodesAndSeparators) {
    expect_readings({
        {"Soita +358 40 123 4567 heti.",
         "Soita plus kolme viisi kahdeksan neljä nolla yksi kaksi kolme neljä viisi kuusi seitsemän heti.\n"},
        {"Soita 040-1234567 heti.", "Soita nolla neljä nolla yksi kaksi kolme neljä viisi kuusi seitsemän heti.\n"},
        {"Osoite on 33100 Tampere.", "Osoite on kolme kolme yksi nolla nolla Tampere.\n"},
        {"Asun postinumeroalueella 40100, hätänumero on 112.",
         "Asun postinumeroalueella neljä nolla yksi nolla nolla, hätänumero on yksi yksi kaksi.\n"},
        {"Soita 112, jos 112 henkeä jää.", "Soita yksi yksi kaksi, jos satakaksitoista henkeä jää.\n"},
        {"Summa oli 1.000.000 euroa.", "Summa oli miljoona euroa.\n"},
        {"Asukkaita on 250.000.", "Asukkaita on kaksisataaviisikymmentätuhatta.\n"},
        {"Hinta on 1.234,56 €.", "Hinta on tuhatkaksisataakolmekymmentäneljä pilkku viisikymmentäkuusi euroa.\n"},
        // One group after a full stop is thousands too, a section's numbers
        // not; vuonna before a year gives the number before it no case.
        {"Yleisöä oli 12.500 henkeä, luku 3.100.2.",
         "Yleisöä oli kaksitoistatuhattaviisisataa henkeä, luku kolme piste "
         "sata piste kaksi.\n"},
        {"Väkiluku oli 5.500.000 vuonna 2020.",
         "Väkiluku oli viisi miljoonaa viisisataatuhatta vuonna kaksituhattakaksikymmentä.\n"},
        {"Lämpöä oli +5 astetta.", "Lämpöä oli plus viisi astetta.\n"},
    });
}

TEST(NumbersInContext, SymbolsAndUnitsBetweenNumbers) {
    expect_readings({
        {"Laske 6×7=42 heti.", "Laske kuusi kertaa seitsemän on yhtä kuin neljäkymmentäkaksi heti.\n"},
        {"Tulos on 5 ± 2 ja ~5 km.", "Tulos on viisi plus miinus kaksi ja noin viisi kilometriä.\n"},
        {"Laske 9 − 2 = 7 ja 8 - 2=6 ja 12 ÷ 4 = 3.",
         "Laske yhdeksän miinus kaksi on yhtä kuin seitsemän ja kahdeksan miinus kaksi on yhtä kuin kuusi ja "
         "kaksitoista jaettuna neljällä on yhtä kuin kolme.\n"},
        {"Jos 3 < 5 ja 7 > 2.", "Jos kolme pienempi kuin viisi ja seitsemän suurempi kuin kaksi.\n"},
        {"Teho on 5 kW tai 100 hv tai 2 W.", "Teho on viisi kilowattia tai sata hevosvoimaa tai kaksi wattia.\n"},
        {"Vuokra on 800 €/kk ja 900 EUR.", "Vuokra on kahdeksansataa euroa kuukaudessa ja yhdeksänsataa euroa.\n"},
        {"Nopeus on 80 km/h.", "Nopeus on kahdeksankymmentä kilometriä tunnissa.\n"},
        {"Hinta 5 €/kpl, 12,90 € / kg.",
         "Hinta viisi euroa kappaleelta, kaksitoista pilkku yhdeksänkymmentä euroa kilolta.\n"},
        {"Kurssi on 10 op ja öljyä 2 rkl.", "Kurssi on kymmenen opintopistettä ja öljyä kaksi ruokalusikallista.\n"},
        {"Ala on 1 000 km² ja 50 m2.", "Ala on tuhat neliökilometriä ja viisikymmentä neliömetriä.\n"},
        {"Tiedosto on 5 Mt ja levy 2 Gt.", "Tiedosto on viisi megatavua ja levy kaksi gigatavua.\n"},
        {"Lisää 1 tl suolaa ja 2 rk sokeria.",
         "Lisää yksi teelusikallinen suolaa ja kaksi ruokalusikallista sokeria.\n"},
        {"Kello 18:55.", "Kello kahdeksantoista viisikymmentäviisi.\n"},
    });
}

}  // namespace
