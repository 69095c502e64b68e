// Sentences of written Finnish as a careful newsreader reads them, in the
// groups of the word rules: acronyms, letters standing alone, initials and
// words in capitals, weekdays and months, life dates and maiden names, the
// abbreviations of news texts, and symbols in running text. Each row a
// sentence of our own and the lines it becomes, written out by hand.
#include <gtest/gtest.h>

#include "support/readings.h"

namespace {

// The expected text gives each letter its Finnish name with a space between, so EU is ee uu and
// WHO is kaksoisvee hoo oo. A case ending after the colon joins the last name without a space:
// EU:hun gives ee uuhun, YK:ssa gives yy koossa. Where that name ends in a consonant a vowel goes
// between, so är with the ending n becomes ärän. A hyphen becomes a space, and the word after it
// keeps its own ending: IT-alalla gives ii tee alalla.
TEST(FinnishWords, SpellsAcronymsByTheirLetters) {
    // Each row goes through a reading loop of its own and is compared whole, so a change to any
    // other word of the sentence, or a line feed too many, fails it as well. A failing row prints
    // its text and the rows after it still run.
    expect_readings({
        {"EU päätti asiasta eilen.", "ee uu päätti asiasta eilen.\n"},
        {"Suomi liittyi EU:hun vuonna tuhat.", "Suomi liittyi ee uuhun vuonna tuhat.\n"},
        {"EU:n komissio antoi lausunnon.", "ee uun komissio antoi lausunnon.\n"},
        {"Asiasta päätetään EU:ssa.", "Asiasta päätetään ee uussa.\n"},
        {"Päätös tuli EU:lta keväällä.", "Päätös tuli ee uulta keväällä.\n"},
        {"YK:n pääsihteeri vieraili Helsingissä.", "yy koon pääsihteeri vieraili Helsingissä.\n"},
        {"Suomi on ollut YK:ssa pitkään.", "Suomi on ollut yy koossa pitkään.\n"},
        {"YK ja EU tekevät yhteistyötä.", "yy koo ja ee uu tekevät yhteistyötä.\n"},
        {"USA:n presidentti puhui.", "uu äs aan presidentti puhui.\n"},
        {"Hän muutti USA:han nuorena.", "Hän muutti uu äs aahan nuorena.\n"},
        {"USA ja Kanada ovat naapureita.", "uu äs aa ja Kanada ovat naapureita.\n"},
        {"HIV leviää yhä monessa maassa.", "hoo ii vee leviää yhä monessa maassa.\n"},
        {"HIV:n hoito on kehittynyt.", "hoo ii veen hoito on kehittynyt.\n"},
        {"EKP nosti korkoa.", "ee koo pee nosti korkoa.\n"},
        {"EKP:n johtokunta kokoontuu.", "ee koo peen johtokunta kokoontuu.\n"},
        {"Hintaan sisältyy ALV.", "Hintaan sisältyy aa äl vee.\n"},
        {"ALV:n osuus on suuri.", "aa äl veen osuus on suuri.\n"},
        {"OECD julkaisi raportin.", "oo ee see dee julkaisi raportin.\n"},
        {"OECD:n mukaan talous kasvaa.", "oo ee see deen mukaan talous kasvaa.\n"},
        {"IT-ala etsii tekijöitä.", "ii tee ala etsii tekijöitä.\n"},
        {"Hän on töissä IT-alalla.", "Hän on töissä ii tee alalla.\n"},
        {"EU-maat sopivat asiasta.", "ee uu maat sopivat asiasta.\n"},
        {"HIV-testi on maksuton.", "hoo ii vee testi on maksuton.\n"},
        {"DNA-näyte otettiin.", "dee än aa näyte otettiin.\n"},
        {"Asia on OK.", "Asia on oo koo.\n"},
        {"Hän maksoi OP:n kortilla.", "Hän maksoi oo peen kortilla.\n"},
        {"AMK-tutkinto kestää neljä vuotta.", "aa äm koo tutkinto kestää neljä vuotta.\n"},
        {"Hän on SAK:n puheenjohtaja.", "Hän on äs aa koon puheenjohtaja.\n"},
        {"OAJ vaatii lisää opettajia.", "oo aa jii vaatii lisää opettajia.\n"},
        {"WHO varoitti taudista.", "kaksoisvee hoo oo varoitti taudista.\n"},
        {"Yhtiön CEO erosi.", "Yhtiön see ee oo erosi.\n"},
        {"Kone liitetään USB-porttiin.", "Kone liitetään uu äs bee porttiin.\n"},
        {"Syötä PIN-koodi.", "Syötä pee ii än koodi.\n"},
        {"Hän sai ADHD-diagnoosin.", "Hän sai aa dee hoo dee diagnoosin.\n"},
        {"EM-kisat pelataan kesällä.", "ee äm kisat pelataan kesällä.\n"},
        {"Hän puhui UKK:sta.", "Hän puhui uu koo koosta.\n"},
        {"IAEA tarkasti voimalan.", "ii aa ee aa tarkasti voimalan.\n"},
        {"EU:ssa ja YK:ssa on paljon työtä.", "ee uussa ja yy koossa on paljon työtä.\n"},
        {"Hän opiskelee ATK:ta.", "Hän opiskelee aa tee koota.\n"},
        {"SDP:n ja KD:n edustajat tapasivat.", "äs dee peen ja koo deen edustajat tapasivat.\n"},
        {"VR:n juna myöhästyi.", "vee ärän juna myöhästyi.\n"},
        {"THL suosittelee rokotetta.", "tee hoo äl suosittelee rokotetta.\n"},
        {"Katsoin sen DVD:ltä.", "Katsoin sen dee vee deeltä.\n"},
    });
}

// Length does not tell these from the spelled ones: NATO and OPEC are read as words, while IAEA
// and OECD, also of four letters, are spelled in the test above. Vowels alone do not either, since
// IAEA has three. A change to the rule has to keep both groups apart.
TEST(FinnishWords, ReadsAcronymsThatAreWordsAsWords) {
    // Most of these come out in small letters, but SITRA, UNICEF and UNESCO keep their capitals
    // and are still not spelled. The colon goes and the ending joins the word: NATO:ssa gives
    // natossa, UNESCO:n gives UNESCOn. After a final consonant an i is put in before the ending,
    // so UNICEF:n gives UNICEFin. Names already written with small letters, as in the Kela ja Yle
    // row, pass through unchanged.
    expect_readings({
        {"NATO laajeni.", "nato laajeni.\n"},
        {"Suomi liittyi NATO:on.", "Suomi liittyi natoon.\n"},
        {"NATO:n huippukokous alkaa.", "naton huippukokous alkaa.\n"},
        {"Maa on NATO:ssa.", "Maa on natossa.\n"},
        {"Kuva on tehty GIMP:llä.", "Kuva on tehty gimpillä.\n"},
        {"GIMP:n uusi versio julkaistiin.", "gimpin uusi versio julkaistiin.\n"},
        {"KELA maksaa tuen.", "kela maksaa tuen.\n"},
        {"Hakemus lähetetään KELA:an.", "Hakemus lähetetään kelaan.\n"},
        {"YLE uutisoi asiasta.", "yle uutisoi asiasta.\n"},
        {"YLE:n toimittaja kysyi.", "ylen toimittaja kysyi.\n"},
        {"ALKO avaa uuden myymälän.", "alko avaa uuden myymälän.\n"},
        {"NASA laukaisi raketin.", "nasa laukaisi raketin.\n"},
        {"FIFA ja UEFA kokoontuvat.", "fifa ja uefa kokoontuvat.\n"},
        {"AIDS on yhä vakava tauti.", "aids on yhä vakava tauti.\n"},
        {"ELY-keskus myönsi luvan.", "ely keskus myönsi luvan.\n"},
        {"IKEA avasi tavaratalon.", "ikea avasi tavaratalon.\n"},
        {"PISA-tulokset julkistettiin.", "pisa tulokset julkistettiin.\n"},
        {"SOTE-uudistus eteni.", "sote uudistus eteni.\n"},
        {"Vaihda SIM-kortti.", "Vaihda sim kortti.\n"},
        {"LED-lamppu kuluttaa vähän.", "led lamppu kuluttaa vähän.\n"},
        {"OPEC leikkasi tuotantoa.", "opec leikkasi tuotantoa.\n"},
        {"SUPO varoitti vakoilusta.", "supo varoitti vakoilusta.\n"},
        {"Kela ja Yle ja Sitra ovat tuttuja.", "Kela ja Yle ja Sitra ovat tuttuja.\n"},
        {"SITRA rahoittaa hanketta.", "SITRA rahoittaa hanketta.\n"},
        {"UNICEF auttaa lapsia.", "UNICEF auttaa lapsia.\n"},
        {"UNESCO:n listalla on Suomenlinna.", "UNESCOn listalla on Suomenlinna.\n"},
        {"UNICEF:n keräys alkoi.", "UNICEFin keräys alkoi.\n"},
    });
}

// A letter beside digits is split from them, and the digits are read as one number: E18 is ee
// kahdeksantoista, not one and eight. The order of the parts is kept, so H2O gives hoo kaksi oo
// and 5G gives viisi gee. Small letters are named like capitals, both alone (kohta a) and before a
// hyphen (x-akseli).
TEST(FinnishWords, NamesLettersStandingAlone) {
    // A stop after a last letter still ends the sentence, as in "Katso liite B.", unlike the stop
    // of an initial in the next test. Endings follow the letter's name: A:lle gives aalle, and Z:n
    // gives tsetin with a linking i. Å is read oo, the same as O. The A in "Kotikatu 5 A" is a
    // letter after the number, viisi aa, and the two signs of C++ are each read plus.
    expect_readings({
        {"Tulosta se A4-paperille.", "Tulosta se aa neljä paperille.\n"},
        {"Paperin koko on A4.", "Paperin koko on aa neljä.\n"},
        {"Katso liite B.", "Katso liite bee.\n"},
        {"Liite A on lopussa.", "Liite aa on lopussa.\n"},
        {"Aja tietä E18 itään.", "Aja tietä ee kahdeksantoista itään.\n"},
        {"Ilmassa on CO2 ja vettä.", "Ilmassa on see oo kaksi ja vettä.\n"},
        {"Vesi on H2O.", "Vesi on hoo kaksi oo.\n"},
        {"Lähetä se A:lle.", "Lähetä se aalle.\n"},
        {"Siirry kohtaan B.", "Siirry kohtaan bee.\n"},
        {"Kohta a ja kohta b.", "Kohta aa ja kohta bee.\n"},
        {"Piirrä x-akseli.", "Piirrä äks akseli.\n"},
        {"A-luokka alkaa.", "aa luokka alkaa.\n"},
        {"Hän soitti A-klinikalle.", "Hän soitti aa klinikalle.\n"},
        {"Luin e-kirjan.", "Luin ee kirjan.\n"},
        {"Ostin sen S-marketista.", "Ostin sen äs marketista.\n"},
        {"Hän asuu talossa C.", "Hän asuu talossa see.\n"},
        {"Rappu D on kiinni.", "Rappu dee on kiinni.\n"},
        {"Kotikatu 5 A on tässä.", "Kotikatu viisi aa on tässä.\n"},
        {"Vitamiini B12 on tärkeä.", "Vitamiini bee kaksitoista on tärkeä.\n"},
        {"Hän ajoi F1-autoa.", "Hän ajoi äf yksi autoa.\n"},
        {"Verkko on 5G.", "Verkko on viisi gee.\n"},
        {"Kirjain Ö on viimeinen.", "Kirjain öö on viimeinen.\n"},
        {"Kirjain Ä ja kirjain Y.", "Kirjain ää ja kirjain yy.\n"},
        {"Z:n jälkeen tulee Å.", "tsetin jälkeen tulee oo.\n"},
        {"Kieli C++ on vanha.", "Kieli see plus plus on vanha.\n"},
    });
}

// These rows guard against rules that reach too far. The stop of an initial must not end the line,
// so "J. K." and the surname stay in one sentence and the stops are not kept. Words in capitals
// stay as written when they are ordinary words, whether alone, as UUTINEN is, or in a row, as in
// SUURI JA UUSI, where JA is as short as an acronym.
TEST(FinnishWords, KeepsInitialsAndCapitalsThatAreWords) {
    // The colon in "Hän huusi: APUA" has a space after it, so no case ending is joined. Mixed case
    // as in iPhonen is left alone. The last three rows hold ma and la, which are also weekday
    // abbreviations, but nothing near them points to a day: no time, no other day, no sentence end
    // right after. They must stay as they are, where the next test turns "ke ja la" into two days.
    expect_readings({
        {"J. K. Paasikivi puhui.", "jii koo Paasikivi puhui.\n"},
        {"Runon kirjoitti A. Kivi.", "Runon kirjoitti aa Kivi.\n"},
        {"Kirjan kirjoitti E. Virtanen.", "Kirjan kirjoitti ee Virtanen.\n"},
        {"TULE TÄNNE HETI!", "TULE TÄNNE HETI!\n"},
        {"OSTA NYT HALVALLA.", "OSTA NYT HALVALLA.\n"},
        {"JOONA ja valas.", "JOONA ja valas.\n"},
        // a word without a vowel is no heading's: IC is spelled beside VR
        {"Juna VR IC lähti.", "Juna vee är ii see lähti.\n"},
        {"Suuri UUTINEN tänään.", "Suuri UUTINEN tänään.\n"},
        {"Otsikko oli SUURI JA UUSI.", "Otsikko oli SUURI JA UUSI.\n"},
        {"Hän huusi: APUA TÄNNE!", "Hän huusi: APUA TÄNNE!\n"},
        {"Hän on iPhonen käyttäjä.", "Hän on iPhonen käyttäjä.\n"},
        {"Sana ma on murretta.", "Sana ma on murretta.\n"},
        {"Hän lauloi la la la ja nauroi.", "Hän lauloi la la la ja nauroi.\n"},
        {"Kaupunki La Paz on korkealla.", "Kaupunki La Paz on korkealla.\n"},
    });
}

// A pair of days with a dash is a range: the first takes the ending for from, the second the one
// for to, so ma–pe gives maanantaista perjantaihin. As second day ke becomes keskiviikkoon, with
// an ending of another shape than perjantaihin. A day that is not in a range takes the ending for
// on: ti gives tiistaina. The dash may be long or a hyphen, with spaces or without, and the days
// may have a stop or capitals.
TEST(FinnishWords, ReadsWeekdaysByTheirContext) {
    // A single day is recognized here by what is near it: a time (ti klo 18, pe 18.30), another
    // day after ja, tai or a comma, or the end of the sentence. Its stop has two roles: in "ke.
    // klo 17" it only marks the abbreviation and the line goes on, while in "pe. Tule" it also
    // ends the sentence, so two lines come out. "ma–pe ja la klo 10" mixes both forms: the range
    // first, then lauantaina for the day outside it.
    expect_readings({
        {"Avoinna ma–pe klo 9.", "Avoinna maanantaista perjantaihin kello yhdeksän.\n"},
        {"Avoinna ma-pe.", "Avoinna maanantaista perjantaihin.\n"},
        {"Toimisto on auki ma – to.", "Toimisto on auki maanantaista torstaihin.\n"},
        {"Kauppa palvelee ti–la.", "Kauppa palvelee tiistaista lauantaihin.\n"},
        {"Ravintola on auki ke–su.", "Ravintola on auki keskiviikosta sunnuntaihin.\n"},
        {"Kerho kokoontuu ma–ke.", "Kerho kokoontuu maanantaista keskiviikkoon.\n"},
        {"Remontti kestää to–su.", "Remontti kestää torstaista sunnuntaihin.\n"},
        {"Päivystys on la–su.", "Päivystys on lauantaista sunnuntaihin.\n"},
        {"Ma–pe klo 8 alkaen.", "maanantaista perjantaihin kello kahdeksan alkaen.\n"},
        {"Auki ma.–pe.", "Auki maanantaista perjantaihin.\n"},
        {"Avoinna MA–PE.", "Avoinna maanantaista perjantaihin.\n"},
        {"Kokous on ti klo 18.", "Kokous on tiistaina kello kahdeksantoista.\n"},
        {"Suljettu su.", "Suljettu sunnuntaina.\n"},
        {"Tavataan pe. Tule ajoissa.", "Tavataan perjantaina.\nTule ajoissa.\n"},
        {"Harjoitukset ovat ti ja to.", "Harjoitukset ovat tiistaina ja torstaina.\n"},
        {"Sauna lämpiää ke ja la.", "Sauna lämpiää keskiviikkona ja lauantaina.\n"},
        {"Koulua on ma, ke ja pe.", "Koulua on maanantaina, keskiviikkona ja perjantaina.\n"},
        {"Kirjasto on kiinni ma tai ti.", "Kirjasto on kiinni maanantaina tai tiistaina.\n"},
        {"Ilmoittaudu to klo 12 mennessä.", "Ilmoittaudu torstaina kello kaksitoista mennessä.\n"},
        {"Tori on auki la kello 8.", "Tori on auki lauantaina kello kahdeksan.\n"},
        {"Uinti pe 18.30 alkaen.", "Uinti perjantaina kahdeksantoista kolmekymmentä alkaen.\n"},
        {"Kurssi alkaa ke. klo 17.", "Kurssi alkaa keskiviikkona kello seitsemäntoista.\n"},
        {"Su klo 10 on jumalanpalvelus.", "sunnuntaina kello kymmenen on jumalanpalvelus.\n"},
        {"Avoinna ma–pe ja la klo 10.", "Avoinna maanantaista perjantaihin ja lauantaina kello kymmenen.\n"},
        {"Hän sanoi ti.", "Hän sanoi tiistaina.\n"},
    });
}

// The neighbours choose the form of the month. Before a year it is in the month, so "tammik. 2020"
// gives tammikuussa. After a day number it is tammikuuta, and the day becomes an ordinal: "5.
// tammik." gives viides tammikuuta. With neither it stays in the basic form, as in joulukuu at the
// end and huhtikuu before lopussa.
TEST(FinnishWords, ReadsMonthAbbreviations) {
    // All twelve months have a row, so a missing table entry shows. The stop of the abbreviation
    // must not end the sentence before the year, but in "Kuukausi on jouluk." the one stop closes
    // both and is kept once. A year is one unbroken number word: 2024 is kaksituhatta,
    // kaksikymmentä and neljä joined, and it does not take the ending of the month.
    expect_readings({
        {"Laki tuli voimaan tammik. 2020.", "Laki tuli voimaan tammikuussa kaksituhattakaksikymmentä.\n"},
        {"Hän syntyi helmik. 1990.", "Hän syntyi helmikuussa tuhatyhdeksänsataayhdeksänkymmentä.\n"},
        {"Työ valmistui maalisk. 2019.", "Työ valmistui maaliskuussa kaksituhattayhdeksäntoista.\n"},
        {"Kevät alkaa huhtik. lopussa.", "Kevät alkaa huhtikuu lopussa.\n"},
        {"Haku päättyy toukok. 2024.", "Haku päättyy toukokuussa kaksituhattakaksikymmentäneljä.\n"},
        {"Juhla oli kesäk. 2010.", "Juhla oli kesäkuussa kaksituhattakymmenen.\n"},
        {"Remontti alkoi heinäk. 2022.", "Remontti alkoi heinäkuussa kaksituhattakaksikymmentäkaksi.\n"},
        {"Koulu alkoi elok. 2021.", "Koulu alkoi elokuussa kaksituhattakaksikymmentäyksi.\n"},
        {"Vaalit pidettiin syysk. 2015.", "Vaalit pidettiin syyskuussa kaksituhattaviisitoista.\n"},
        {"Hän muutti lokak. 2018.", "Hän muutti lokakuussa kaksituhattakahdeksantoista.\n"},
        {"Lumi tuli marrask. 2023.", "Lumi tuli marraskuussa kaksituhattakaksikymmentäkolme.\n"},
        {"Kuukausi on jouluk.", "Kuukausi on joulukuu.\n"},
        {"Kirje on päivätty 5. tammik.", "Kirje on päivätty viides tammikuuta.\n"},
    });
}

// One abbreviation has several readings here, and what follows decides. In these rows s. is
// syntynyt before a year such as 1950 or before Helsingissä, but sivu before the smaller numbers
// 8, 9, 15 and 120. In the same way os. is omaa sukua before a surname, and osoite before a street
// name with a house number, as in "os. Kotikatu 5".
TEST(FinnishWords, ReadsLifeDatesAndMaidenNames) {
    // Brackets are not spoken but become commas, so that the aside keeps its pauses: "(s. 1950)
    // puhui" gives a comma before syntynyt and another after the year. With both dates the comma
    // inside stays too, which makes three in the row of the runoilija. The spelling o.s. has two
    // stops, and neither may end the line. "Ks. s. 8" has two abbreviations in a row, each
    // expanded by itself, and the first loses its capital.
    expect_readings({
        {"Matti Virtanen (s. 1950) puhui.", "Matti Virtanen, syntynyt tuhatyhdeksänsataaviisikymmentä, puhui.\n"},
        {"Hän on s. 1972 Oulussa.", "Hän on syntynyt tuhatyhdeksänsataaseitsemänkymmentäkaksi Oulussa.\n"},
        {"Liisa Laine, s. Helsingissä, on taiteilija.", "Liisa Laine, syntynyt Helsingissä, on taiteilija.\n"},
        {"Runoilija (s. 1890, k. 1960) kirjoitti paljon.",
         "Runoilija, syntynyt tuhatkahdeksansataayhdeksänkymmentä, kuollut tuhatyhdeksänsataakuusikymmentä, kirjoitti "
         "paljon.\n"},
        {"Hän k. 2001 Turussa.", "Hän kuollut kaksituhattayksi Turussa.\n"},
        {"Katso s. 15.", "Katso sivu viisitoista.\n"},
        {"Taulukko on s. 120.", "Taulukko on sivu satakaksikymmentä.\n"},
        {"Ks. s. 8 ja s. 9.", "katso sivu kahdeksan ja sivu yhdeksän.\n"},
        {"Liisa Virtanen os. Mäkinen puhui.", "Liisa Virtanen omaa sukua Mäkinen puhui.\n"},
        {"Anna Korhonen, o.s. Laine, täytti vuosia.", "Anna Korhonen, omaa sukua Laine, täytti vuosia.\n"},
        {"Toimisto on os. Kotikatu 5.", "Toimisto on osoite Kotikatu viisi.\n"},
        {"Lähetä os. Mäkitie 3.", "Lähetä osoite Mäkitie kolme.\n"},
    });
}

// A party abbreviation in brackets becomes its full name between commas, and the stop inside the
// brackets goes: "(kok.)" gives kokoomus. A currency code is read as a word that agrees with the
// number, so 1 EUR is yksi euro but 50 EUR is viisikymmentä euroa. tv is spelled tee vee though it
// is written in small letters.
TEST(FinnishWords, ReadsTheAbbreviationsOfNews) {
    // A capital after the stop is not enough to end a sentence: "toim. Laine" and "v. 1920" stay
    // in one line, and so does the surname after tri, which has no stop at all. e.Kr. and j.Kr.
    // have an inner stop as well, and both are passed over. At the end of a sentence the one stop
    // is shared, so "jne." gives ja niin edelleen with a single stop, and "ry." does the same.
    expect_readings({
        {"Petteri Orpo (kok.) vastasi.", "Petteri Orpo, kokoomus, vastasi.\n"},
        {"Kansanedustaja (sd.) kysyi.", "Kansanedustaja, sosiaalidemokraatit, kysyi.\n"},
        {"Ministeri (kesk.) oli paikalla.", "Ministeri, keskusta, oli paikalla.\n"},
        {"Edustaja (ps.) äänesti vastaan.", "Edustaja, perussuomalaiset, äänesti vastaan.\n"},
        {"Edustaja (vihr.) puhui.", "Edustaja, vihreät, puhui.\n"},
        {"Edustaja (kd.) kannatti.", "Edustaja, kristillisdemokraatit, kannatti.\n"},
        {"Katso tv-ohjelma illalla.", "Katso tee vee ohjelma illalla.\n"},
        {"Tv on rikki.", "tee vee on rikki.\n"},
        {"Hinta on 50 EUR.", "Hinta on viisikymmentä euroa.\n"},
        {"Maksu 1 EUR.", "Maksu yksi euro.\n"},
        {"Lippu maksaa 20 USD.", "Lippu maksaa kaksikymmentä dollaria.\n"},
        {"Vuonna 300 e.Kr. sodittiin.", "Vuonna kolmesataa ennen kristusta sodittiin.\n"},
        {"Vuonna 50 j.Kr. rakennettiin.", "Vuonna viisikymmentä jälkeen kristuksen rakennettiin.\n"},
        {"Talo rakennettiin v. 1920.", "Talo rakennettiin vuonna tuhatyhdeksänsataakaksikymmentä.\n"},
        {"Puhuja oli mm. tri Laine.", "Puhuja oli muun muassa tohtori Laine.\n"},
        {"Paikalla oli n. sata henkeä.", "Paikalla oli noin sata henkeä.\n"},
        {"Kokous on klo 18 jne.", "Kokous on kello kahdeksantoista ja niin edelleen.\n"},
        {"Yhtiö Oy ja yhdistys ry.", "Yhtiö osakeyhtiö ja yhdistys rekisteröity yhdistys.\n"},
        {"Lähde: toim. Laine.", "Lähde: toimittaja Laine.\n"},
        {"Hän on ns. asiantuntija.", "Hän on niin sanottu asiantuntija.\n"},
        {"Kysy lisää puh. numerosta.", "Kysy lisää puhelin numerosta.\n"},
        {"Hän oli vt. johtaja.", "Hän oli virkaa tekevä johtaja.\n"},
    });
}

// Symbols fall into three groups. Some are read as words: & is ja, + is plus, @ is ät and # is
// risuaita. Some part items and become a comma joined to the word before: |, • and →. Others are
// left out, such as *, © and ™, and must not leave two spaces behind, so "Merkki © kuuluu" gives
// "Merkki kuuluu".
TEST(FinnishWords, ReadsOrPassesOverSymbolsInRunningText) {
    // A bullet at the very start has no item before it, so it gives no comma. The slash of ja/tai
    // and the underscore become spaces, which keeps the words apart, but c/o is read as two
    // letters, see oo. In "Hymy :) auttaa" the bracket goes and the colon moves up to the word.
    // The rows of headings and of bullets between items have no final stop: the end of the text
    // ends their line, and no stop is added.
    expect_readings({
        {"Tom & Jerry on piirretty.", "Tom ja Jerry on piirretty.\n"},
        {"Ruoka + juoma kuuluu hintaan.", "Ruoka plus juoma kuuluu hintaan.\n"},
        {"Seuraa tiliä @yleuutiset.", "Seuraa tiliä ät yleuutiset.\n"},
        {"Aihe #vaalit kiinnosti.", "Aihe risuaita vaalit kiinnosti.\n"},
        {"Uutiset | Urheilu | Sää", "Uutiset, Urheilu, Sää\n"},
        {"Osta • maito • leipä", "Osta, maito, leipä\n"},
        {"• Maito ja leipä.", "Maito ja leipä.\n"},
        {"Helsinki → Tampere on suosittu.", "Helsinki, Tampere on suosittu.\n"},
        {"Valitse ja/tai kirjoita.", "Valitse ja tai kirjoita.\n"},
        {"Tämä on *tärkeää* tietoa.", "Tämä on tärkeää tietoa.\n"},
        {"Hymy :) auttaa.", "Hymy: auttaa.\n"},
        {"Kirjoita nimi_tähän.", "Kirjoita nimi tähän.\n"},
        {"Merkki © kuuluu yhtiölle.", "Merkki kuuluu yhtiölle.\n"},
        {"Tuote™ on uusi.", "Tuote on uusi.\n"},
        {"Hän lähetti kirjeen c/o Laine.", "Hän lähetti kirjeen see oo Laine.\n"},
        {"Sää on hyvä ☀ tänään.", "Sää on hyvä tänään.\n"},
    });
}

// The rules must also hold when they meet in one sentence, where one could take the text another
// needs. "Hinta oli 100 EUR ja ALV 24 %" needs a currency, an acronym and a percentage in turn.
// "J. Virtanen ja prof. A. Laine" has three stops before the last one, and none of them may split
// the line. In "ISO UUTINEN: EU PÄÄTTI." the capitals around EU keep it unspelled, though "EU
// päätti" in the first test is spelled.
TEST(FinnishWords, ReadsNewsSentencesWithSeveralWordRules) {
    // Some rows show cases that the groups above lack. An ending can change its vowel to suit the
    // letter's name, so lta after pee becomes peeltä. TAYS:iin needs no linking vowel, since its
    // ending begins with one, but AIDS:n gives aidsin. A bullet right after a colon adds no comma,
    // while the next ones do: "Ostoslista: maito, kahvi, leipä". In "(s. 1865 Hämeenlinnassa)" the
    // closing comma comes after the place, not after the year. The row with "ma. Tervetuloa" is
    // the one that expects two lines.
    expect_readings({
        {"EU:n ja YK:n edustajat tapasivat Brysselissä.", "ee uun ja yy koon edustajat tapasivat Brysselissä.\n"},
        {"Suomen NATO-jäsenyys hyväksyttiin EU:ssa.", "Suomen nato jäsenyys hyväksyttiin ee uussa.\n"},
        {"Kela ja KELA ovat sama virasto.", "Kela ja kela ovat sama virasto.\n"},
        {"Yle kertoi, että EKP:n päätös yllätti.", "Yle kertoi, että ee koo peen päätös yllätti.\n"},
        {"Presidentti tapasi USA:n ja EU:n johtajat.", "Presidentti tapasi uu äs aan ja ee uun johtajat.\n"},
        {"Asiasta uutisoi myös STT.", "Asiasta uutisoi myös äs tee tee.\n"},
        {"HUS:n mukaan tilanne on vakaa.", "hoo uu äsän mukaan tilanne on vakaa.\n"},
        {"Hän siirtyi OP:lta Nordeaan.", "Hän siirtyi oo peeltä Nordeaan.\n"},
        {"WHO:n mukaan rokote toimii.", "kaksoisvee hoo oon mukaan rokote toimii.\n"},
        {"Kuntaliitto ja THL:n asiantuntijat kokoontuivat ti klo 10.",
         "Kuntaliitto ja tee hoo älän asiantuntijat kokoontuivat tiistaina kello kymmenen.\n"},
        {"ICT-alan työpaikat lisääntyivät.", "ii see tee alan työpaikat lisääntyivät.\n"},
        {"Hän on EU-parlamentin jäsen.", "Hän on ee uu parlamentin jäsen.\n"},
        {"Laki koskee ALV-rekisteröityjä yrityksiä.", "Laki koskee aa äl vee rekisteröityjä yrityksiä.\n"},
        {"YK:n turvallisuusneuvosto kokoontui su.", "yy koon turvallisuusneuvosto kokoontui sunnuntaina.\n"},
        {"Kirjasto on auki ma–to ja pe klo 9 alkaen.",
         "Kirjasto on auki maanantaista torstaihin ja perjantaina kello yhdeksän alkaen.\n"},
        {"Palvelu on suljettu la ja su.", "Palvelu on suljettu lauantaina ja sunnuntaina.\n"},
        {"Päivystys ke ja to klo 8.", "Päivystys keskiviikkona ja torstaina kello kahdeksan.\n"},
        {"Ilmoittautuminen ma klo 12 mennessä.", "Ilmoittautuminen maanantaina kello kaksitoista mennessä.\n"},
        {"Toimittaja Liisa Mäkelä (s. 1975) palkittiin.",
         "Toimittaja Liisa Mäkelä, syntynyt tuhatyhdeksänsataaseitsemänkymmentäviisi, palkittiin.\n"},
        {"Säveltäjä (s. 1865 Hämeenlinnassa) tunnetaan hyvin.",
         "Säveltäjä, syntynyt tuhatkahdeksansataakuusikymmentäviisi Hämeenlinnassa, tunnetaan hyvin.\n"},
        {"Hän kuoli k. 1957 Järvenpäässä.",
         "Hän kuoli kuollut tuhatyhdeksänsataaviisikymmentäseitsemän Järvenpäässä.\n"},
        {"Morsian Anna Koski, os. Lehto, kiitti.", "Morsian Anna Koski, omaa sukua Lehto, kiitti.\n"},
        {"Ministeri Mäkinen (kok.) ja ministeri Laine (sd.) väittelivät.",
         "Ministeri Mäkinen, kokoomus, ja ministeri Laine, sosiaalidemokraatit, väittelivät.\n"},
        {"Tulos on sivulla 5, ks. myös s. 7.", "Tulos on sivulla viisi, katso myös sivu seitsemän.\n"},
        {"Hinta oli 100 EUR ja ALV 24 %.", "Hinta oli sata euroa ja aa äl vee kaksikymmentäneljä prosenttia.\n"},
        {"Katso liite C ja kohta d.", "Katso liite see ja kohta dee.\n"},
        {"Tie E75 on auki.", "Tie ee seitsemänkymmentäviisi on auki.\n"},
        {"Hänen veriryhmänsä on AB.", "Hänen veriryhmänsä on aa bee.\n"},
        {"Osoitteessa Puistokatu 3 B asuu perhe.", "Osoitteessa Puistokatu kolme bee asuu perhe.\n"},
        {"Tutkija J. Virtanen ja prof. A. Laine kirjoittivat.",
         "Tutkija jii Virtanen ja professori aa Laine kirjoittivat.\n"},
        {"Lue UUTISET tästä.", "Lue UUTISET tästä.\n"},
        {"ISO UUTINEN: EU PÄÄTTI.", "ISO UUTINEN: EU PÄÄTTI.\n"},
        {"Sää: pilvistä | tuulista | viileää", "Sää: pilvistä, tuulista, viileää\n"},
        {"Ostoslista: • maito • kahvi • leipä", "Ostoslista: maito, kahvi, leipä\n"},
        {"Reitti Oulu → Kemi → Tornio on kaunis.", "Reitti Oulu, Kemi, Tornio on kaunis.\n"},
        {"Yhtiö Virtanen & Poika Oy laajentaa.", "Yhtiö Virtanen ja Poika osakeyhtiö laajentaa.\n"},
        {"Katso tv:stä uutiset.", "Katso tee veestä uutiset.\n"},
        {"Ohjelma tulee TV:stä.", "Ohjelma tulee tee veestä.\n"},
        {"NASA:n luotain saapui Marsiin.", "nasan luotain saapui Marsiin.\n"},
        {"Hän kuvasi sen IKEA:ssa.", "Hän kuvasi sen ikeassa.\n"},
        {"AIDS:n vastainen työ jatkuu.", "aidsin vastainen työ jatkuu.\n"},
        {"UEFA:n kokous pidettiin.", "uefan kokous pidettiin.\n"},
        {"Hän on töissä ELY-keskuksessa.", "Hän on töissä ely keskuksessa.\n"},
        {"Potilas siirrettiin TAYS:iin.", "Potilas siirrettiin taysiin.\n"},
        {"PISA-tutkimus julkaistaan pian.", "pisa tutkimus julkaistaan pian.\n"},
        {"Hän on Alkon ja Kelan asiakas.", "Hän on Alkon ja Kelan asiakas.\n"},
        {"Vuonna 1000 e.Kr. elettiin toisin.", "Vuonna tuhat ennen kristusta elettiin toisin.\n"},
        {"Nuorisotalo on auki ti–pe.", "Nuorisotalo on auki tiistaista perjantaihin.\n"},
        {"Uimahalli on kiinni ma. Tervetuloa muulloin.", "Uimahalli on kiinni maanantaina.\nTervetuloa muulloin.\n"},
        {"Lehti ilmestyi 12. jouluk. aamulla.", "Lehti ilmestyi kahdestoista joulukuuta aamulla.\n"},
        {"Sopimus allekirjoitettiin syysk. 2016.", "Sopimus allekirjoitettiin syyskuussa kaksituhattakuusitoista.\n"},
    });
}

}  // namespace
