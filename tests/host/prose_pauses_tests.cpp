// The pauses of a user's prose as a listener hears them: silence in the
// rendered sound between its sentences and paragraphs, scaled by the rate.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/audio_measures.h"
#include "host/run_program.h"
#include "host/scratch.h"

namespace {

// Four paragraphs of three sentences each.
const char FOUR_PARAGRAPHS[] =
    "Aamulla satoi lunta. Pihan koira juoksi ymp\xC3\xA4ri kentt\xC3\xA4\xC3\xA4. Naapurin lapset rakensivat "
    "lumiukon.\n\n"
    "Iltap\xC3\xA4iv\xC3\xA4ll\xC3\xA4 aurinko paistoi. Lumi suli katoilta nopeasti. R\xC3\xA4yst\xC3\xA4\xC3\xA4t "
    "tippuivat koko illan.\n\n"
    "Illalla is\xC3\xA4 l\xC3\xA4mmitti saunan. \xC3\x84iti keitti kaakaota kaikille. Koira nukkui oven "
    "edess\xC3\xA4.\n\n"
    "Y\xC3\xB6ll\xC3\xA4 pakkanen kiristyi taas. T\xC3\xA4hdet loistivat kirkkaina. Kyl\xC3\xA4 nukkui "
    "hiljaisena.\n";

const double WINDOW_S = 0.005;
const double SILENT_RMS = 32768 * 0.0056;  // -45 dBFS

// The lengths of the silences in the sound, in seconds.
std::vector<double> silences_s(const SoundFileContents& sound) {
    const size_t window = static_cast<size_t>(WINDOW_S * sound.rate_hz);
    std::vector<double> silences;
    size_t run = 0;
    for (const double level : rms_envelope(sound.samples, window)) {
        if (level < SILENT_RMS) {
            ++run;
            continue;
        }
        if (run > 0) silences.push_back(run * WINDOW_S);
        run = 0;
    }
    return silences;
}

size_t at_least(const std::vector<double>& silences, double s) {
    size_t count = 0;
    for (const double silence : silences) count += silence >= s ? 1 : 0;
    return count;
}

// At --rate 100 each of the three paragraph breaks is a pause of 0.4 s or
// more, each of the eight other sentence ends one of 0.25 s or more, and no
// pause inside a sentence is as long; at --rate 200 every pause is half as
// long.
TEST(ProsePauses, SentencesAndParagraphsEndInPausesScaledByTheRate) {
    Scratch scratch;
    const std::string text = scratch.path("nelja.txt");
    write_file(text, FOUR_PARAGRAPHS);
    const auto silences_at = [&](const char* rate) {
        const std::string wav = scratch.path(std::string("rate-") + rate + ".wav");
        EXPECT_EQ(run_program({"-q", "-r", rate, "-o", wav, text}, NO_AUDIO).status, 0) << rate;
        return silences_s(read_sound_file(wav));
    };
    const std::vector<double> today = silences_at("100");
    EXPECT_EQ(at_least(today, 0.4), 3u);
    EXPECT_EQ(at_least(today, 0.25), 11u);
    const std::vector<double> twice_as_fast = silences_at("200");
    EXPECT_EQ(at_least(twice_as_fast, 0.4), 0u);
    EXPECT_EQ(at_least(twice_as_fast, 0.2), 3u);
    EXPECT_EQ(at_least(twice_as_fast, 0.125), 11u);
}

}  // namespace
