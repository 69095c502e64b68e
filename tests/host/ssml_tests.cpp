// SSML through the real binary (-m): what is read of each element, and
// what a break adds to the sound.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/audio_measures.h"
#include "host/run_program.h"
#include "host/scratch.h"
#include "platform/host/ssml.h"

namespace {

std::string words_of(const std::string& document) {
    const ProgramResult result = run_program({"-m", "--words", "--text", document}, NO_AUDIO);
    EXPECT_EQ(result.err, "") << document;
    EXPECT_EQ(result.status, 0) << document;
    return result.out;
}

TEST(Ssml, TagsAreNeverReadAndEachElementSaysWhatItMeans) {
    struct Case {
        const char* document;
        const char* words;
    };
    const Case cases[] = {
        {"<speak>Kokous alkaa klo 9.30.</speak>", "Kokous alkaa kello yhdeksän kolmekymmentä.\n"},
        {"<?xml version=\"1.0\"?>\n<!-- kommentti -->\n<speak version=\"1.1\" "
         "xmlns=\"http://www.w3.org/2001/10/synthesis\" xml:lang=\"fi\">Hyvää huomenta.</speak>",
         "Hyvää huomenta.\n"},
        {"<speak>Talo <break time=\"500ms\"/> ja <break/> piha.</speak>", "Talo\nja\npiha.\n"},
        {"<speak>Kuusi &amp; seitsemän &lt; &#56; &#x39;</speak>",
         "Kuusi ja seitsemän pienempi kuin kahdeksan yhdeksän\n"},
        {"<speak><say-as interpret-as=\"characters\">kissa</say-as></speak>", "koo ii äs äs aa\n"},
        {"<speak><say-as interpret-as=\"spell-out\">Öljy</say-as></speak>", "öö äl jii yy\n"},
        {"<speak><say-as interpret-as=\"cardinal\">1234</say-as></speak>", "tuhatkaksisataakolmekymmentäneljä\n"},
        {"<speak><say-as interpret-as=\"ordinal\">3</say-as> kerta</speak>", "kolmas kerta\n"},
        {"<speak>Tänään on <say-as interpret-as=\"date\" format=\"ymd\">2024-05-03</say-as>.</speak>",
         "Tänään on kolmas toukokuuta kaksituhattakaksikymmentäneljä.\n"},
        {"<speak><say-as interpret-as=\"date\" format=\"mdy\">12/24/2023</say-as> on aatto.</speak>",
         "kahdeskymmenesneljäs joulukuuta kaksituhattakaksikymmentäkolme on aatto.\n"},
        {"<speak><say-as interpret-as=\"telephone\">040-1234</say-as></speak>",
         "nolla neljä nolla yksi kaksi kolme neljä\n"},
        {"<speak><sub alias=\"Suomen Pankki\">SP</sub> tiedottaa.</speak>", "Suomen Pankki tiedottaa.\n"},
        {"<speak><p><s>Eka lause</s><s>toka lause</s></p><p>Uusi kappale</p></speak>",
         "Eka lause\ntoka lause\nUusi kappale\n"},
        {"<speak><prosody rate=\"fast\" volume=\"loud\">Nopeasti</prosody> ja <emphasis>painokkaasti</emphasis> "
         "<voice name=\"x\"><audio src=\"a.wav\">korvaava teksti</audio></voice><mark name=\"m1\"/></speak>",
         "Nopeasti\nja painokkaasti korvaava teksti\n"},
        {"Ei merkintöjä lainkaan: a < b", "Ei merkintöjä lainkaan: aa pienempi kuin bee\n"},
        {"<speak>Kesken jäävä <prosody rate=\"slow\">merkintä", "Kesken jäävä\nmerkintä\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(words_of(c.document), c.words) << c.document;
}

// The pieces around a mark follow one another at once; a break puts its
// length of silence between them, to the sample. A mark inside a sentence
// leaves it one reading.
TEST(Ssml, ABreakIsItsLengthOfSilence) {
    Scratch scratch;
    const auto samples_of = [&](const std::string& document) {
        const std::string path = scratch.path("out.wav");
        const ProgramResult result = run_program({"-q", "-m", "-w", path, "--text", document}, NO_AUDIO);
        EXPECT_EQ(result.err, "");
        return read_sound_file(path).samples;
    };
    const std::vector<int16_t> joined = samples_of("<speak>Talo.<mark name=\"x\"/>Piha.</speak>");
    const std::vector<int16_t> apart = samples_of("<speak>Talo.<break time=\"500ms\"/>Piha.</speak>");
    EXPECT_EQ(samples_of("<speak>Kokous <mark name=\"a\"/>alkaa <mark name=\"b\"/>kello yhdeksän.</speak>"),
              samples_of("Kokous alkaa kello yhdeksän."));
    const size_t half_a_second = 49716 / 2;
    ASSERT_EQ(apart.size(), joined.size() + half_a_second);
    const size_t first_end = 20000;  // within the first word
    EXPECT_EQ(std::vector<int16_t>(apart.begin(), apart.begin() + first_end),
              std::vector<int16_t>(joined.begin(), joined.begin() + first_end));
}

// Prosody and the reading's own rate and gain: each document sounds as the
// plain text does with the options that say the same.
TEST(Ssml, ProsodyIsTheRateAndGainOfTheOptions) {
    struct Case {
        std::vector<std::string> ssml;
        std::vector<std::string> plain;
    };
    const Case cases[] = {
        {{"--text", "<speak><prosody rate=\"x-fast\">Talo.</prosody></speak>"}, {"-r", "200", "--text", "Talo."}},
        {{"--text", "<speak><prosody rate=\"150%\">Talo.</prosody></speak>"}, {"-r", "150", "--text", "Talo."}},
        {{"-r", "200", "--text", "<speak><prosody rate=\"slow\">Talo.</prosody></speak>"},
         {"-r", "150", "--text", "Talo."}},
        {{"--text", "<speak><prosody rate=\"+50%\"><prosody rate=\"2\">Talo.</prosody></prosody></speak>"},
         {"-r", "300", "--text", "Talo."}},
        {{"--text", "<speak><prosody volume=\"-6dB\">Talo.</prosody></speak>"}, {"--gain", "-6", "--text", "Talo."}},
        {{"--gain", "-3", "--text", "<speak><prosody volume=\"soft\">Talo.</prosody></speak>"},
         {"--gain", "-9", "--text", "Talo."}},
        {{"--text", "<speak><prosody rate=\"fast\" volume=\"default\">Talo.</prosody></speak>"},
         {"-r", "150", "--text", "Talo."}},
    };
    const auto sound_of = [](std::vector<std::string> arguments, bool ssml) {
        arguments.insert(arguments.begin(), {"-q", "-o", "-"});
        if (ssml) arguments.insert(arguments.begin(), "-m");
        const ProgramResult result = run_program(arguments, NO_AUDIO);
        EXPECT_EQ(result.err, "");
        return result.out;
    };
    for (const Case& c : cases) {
        const std::string sound = sound_of(c.ssml, true);
        EXPECT_GT(sound.size(), 1000u) << c.ssml.back();
        EXPECT_TRUE(sound == sound_of(c.plain, false)) << c.ssml.back();
    }
}

bool same_pieces(const std::vector<SsmlPiece>& a, const std::vector<SsmlPiece>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SsmlPiece& x, const SsmlPiece& y) {
        return x.kind == y.kind && x.text == y.text && x.pause_ms == y.pause_ms && x.rate_factor == y.rate_factor &&
               x.gain_db == y.gain_db;
    });
}

std::vector<SsmlPiece> read_in_chunks(const std::string& document, size_t chunk) {
    SsmlReader reader;
    std::vector<SsmlPiece> pieces;
    const auto keep = [&] {
        for (SsmlPiece& piece : reader.take()) {
            if (!pieces.empty() && pieces.back().kind == SsmlPiece::Kind::text && piece.kind == SsmlPiece::Kind::text &&
                pieces.back().rate_factor == piece.rate_factor && pieces.back().gain_db == piece.gain_db)
                pieces.back().text += piece.text;  // a long text's sentences, taken as they came
            else
                pieces.push_back(piece);
        }
    };
    for (size_t at = 0; at < document.size(); at += chunk) {
        reader.feed(document.data() + at, std::min(chunk, document.size() - at));
        keep();
    }
    reader.end();
    keep();
    return pieces;
}

// A document read as its bytes come is read as the whole of it, however
// the bytes are cut: inside a tag, an attribute's value, an entity, a
// comment or CDATA; a long text goes a sentence at a time.
TEST(Ssml, ADocumentReadInAnyChunksIsReadAsAWhole) {
    std::string long_text;
    for (int i = 0; i < 400; ++i) long_text += "Tämä on lause numero " + std::to_string(i) + ". ";
    const std::string documents[] = {
        "<?xml version=\"1.0\"?><!-- kommentti > ja -- --><speak xml:lang=\"fi\">Kuusi &amp; seitsemän &#228;&#xF6; "
        "<break time=\"500ms\"/><prosody rate=\"fast\" volume=\"-6dB\">nopea</prosody>"
        "<say-as interpret-as=\"characters\">abc</say-as><sub alias=\"a > b\">x</sub><![CDATA[<ei tagi>]]>"
        "<mark name=\"m\"/>Loppu. <mark name=\"n\"/>&lt;a &b</speak>",
        "a < b <c",
        "<speak>" + long_text + "<mark name=\"keskellä\"/>" + long_text + "</speak>",
    };
    for (const std::string& document : documents) {
        const std::vector<SsmlPiece> whole = read_ssml(document);
        for (size_t chunk : {1u, 2u, 3u, 7u, 64u, 4096u})
            EXPECT_TRUE(same_pieces(read_in_chunks(document, chunk), whole)) << chunk << ": " << document.substr(0, 60);
    }
    SsmlReader reader;
    const std::string document = "<speak>" + long_text + long_text;
    reader.feed(document.data(), document.size());
    const std::vector<SsmlPiece> taken = reader.take();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_GT(taken[0].text.size(), 16384u);
    EXPECT_EQ(taken[0].text.back(), '.');
}

// A long document, read a chunk and a sentence at a time, says the words
// the same text says plain: no cut falls where the text reader would read
// on (an ordinal's point, n. before a number, a time).
TEST(Ssml, ALongDocumentSaysWhatItsPlainTextSays) {
    const std::string paragraph =
        "Kokous alkaa klo 9.30. ja kestää n. 1,5 tuntia. Tämä on jo 3. kerta, kun asiasta päätetään! "
        "Onko esityslista valmis? Lisätietoja saa esim. sihteeriltä. Äänestys alkaa heti. ";
    std::string plain;
    while (plain.size() < 200000) plain += paragraph;
    Scratch scratch;
    const std::string ssml_path = scratch.path("long.ssml");
    const std::string plain_path = scratch.path("long.txt");
    std::ofstream(ssml_path) << "<speak>" << plain << "</speak>";
    std::ofstream(plain_path) << plain;
    const ProgramResult ssml = run_program({"-m", "--words", ssml_path}, NO_AUDIO);
    const ProgramResult text = run_program({"--words", plain_path}, NO_AUDIO);
    EXPECT_EQ(ssml.status, 0);
    EXPECT_GT(ssml.out.size(), plain.size());
    EXPECT_TRUE(ssml.out == text.out);
}

}  // namespace

// The volume changes of a document long enough to be rendered in segments
// on several threads take effect at their own samples whatever the number
// of threads: the gain goes with the position in the reading, not with when
// the samples are handed on.
TEST(Ssml, VolumeChangesWriteTheSameSamplesOnAnyNumberOfThreads) {
    const std::string sentences =
        "Aamulla satoi, mutta iltapäivällä aurinko paistoi jo pilvien välistä. Kalastaja souti hitaasti "
        "niemen ympäri ja katseli, miten lokit kiersivät veneen yllä. ";
    const char* volumes[] = {"-12dB", "loud", "+4dB", "x-soft", "default", "-3dB"};
    std::string document = "<speak>";
    for (int round = 0; round < 2; ++round)
        for (const char* volume : volumes)
            document += std::string("<prosody volume=\"") + volume + "\">" + sentences + "</prosody>";
    document += "<prosody rate=\"fast\" volume=\"soft\">" + sentences + "</prosody>" + sentences + "</speak>";
    Scratch scratch;
    const std::string one = scratch.path("one.wav");
    ASSERT_EQ(run_program({"-q", "-m", "--threads", "1", "--text", document, "--wav", one}, NO_AUDIO).status, 0);
    const SoundFileContents file_one = read_sound_file(one);
    ASSERT_GT(file_one.samples.size(), static_cast<size_t>(60 * file_one.rate_hz));
    for (const char* threads : {"2", "4", "6"}) {
        const std::string many = scratch.path(std::string("many-") + threads + ".wav");
        ASSERT_EQ(run_program({"-q", "-m", "--threads", threads, "--text", document, "--wav", many}, NO_AUDIO).status,
                  0);
        EXPECT_TRUE(contents(one) == contents(many)) << threads << " threads";
    }
}
