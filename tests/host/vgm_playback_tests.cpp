// The VGM log of a whole reading, played by libadplug's own VGM player.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <adplug/fprovide.h>
#include <adplug/nemuopl.h>
#include <adplug/vgm.h>
#include <gtest/gtest.h>

#include "host/audio_measures.h"
#include "host/book_trace.h"
#include "host/capture_sink.h"
#include "host/run_program.h"
#include "host/scratch.h"
#include "platform/host/host_session.h"
#include "seam/ym3812.h"

namespace {

const double RATE_HZ = SAMPLE_RATE_HZ;
const double VGM_RATE_HZ = 44100;
const size_t ENVELOPE_WINDOW = static_cast<size_t>(RATE_HZ * 0.010);

// Our emulated card behind libadplug's OPL interface, so that libadplug's
// VGM player drives it: each write goes through the card's ports, and the
// player's waits move the card's clock on.
class CardOpl : public Copl {
public:
    explicit CardOpl(Capture& capture) { session_.add_sink(std::make_unique<CaptureSink>(capture)); }

    void write(int reg, int value) override {
        session_.card.write(0x388, static_cast<uint8_t>(reg));
        session_.card.write(0x389, static_cast<uint8_t>(value));
    }
    // The card is new, and the log begins with the program's own reset.
    void init() override {}

    void play_to(uint64_t vgm_sample) {
        const auto due_ns = static_cast<uint64_t>(static_cast<double>(vgm_sample) * 1e9 / VGM_RATE_HZ);
        if (due_ns > session_.card.clock_ns()) session_.wait(due_ns - session_.card.clock_ns());
    }
    void close() { session_.close(Ending::finished); }

private:
    HostSession session_;
};

// Plays the log through libadplug's player; play_to is told, after each of
// the player's steps, how many VGM samples have been played.
void play(const std::string& vgm, Copl& chip, const std::function<void(uint64_t)>& play_to) {
    CvgmPlayer player(&chip);
    ASSERT_TRUE(player.load(vgm, CProvider_Filesystem()));
    uint64_t played = 0;
    while (player.update()) {
        played += static_cast<uint64_t>(std::lround(VGM_RATE_HZ / player.getrefresh()));
        play_to(played);
    }
}

Capture play_on_our_card(const std::string& vgm) {
    Capture capture;
    CardOpl card(capture);
    play(vgm, card, [&](uint64_t sample) { card.play_to(sample); });
    card.close();
    return capture;
}

// Libadplug's stock Nuked OPL3 class, at the chip's rate; its left output.
std::vector<int16_t> play_on_stock_nuked(const std::string& vgm) {
    CNemuopl chip(SAMPLE_RATE_HZ);
    std::vector<int16_t> out;
    std::vector<int16_t> frames;
    play(vgm, chip, [&](uint64_t vgm_sample) {
        const auto due = static_cast<size_t>(static_cast<double>(vgm_sample) * RATE_HZ / VGM_RATE_HZ);
        if (due <= out.size()) return;
        frames.resize(2 * (due - out.size()));
        chip.update(frames.data(), static_cast<int>(due - out.size()));
        for (size_t i = 0; i < frames.size(); i += 2) out.push_back(frames[i]);
    });
    return out;
}

std::vector<uint64_t> note_on_times_ns(const std::vector<CapturedWrite>& writes) {
    std::vector<uint64_t> times;
    for (const CapturedWrite& write : writes)
        if (is_note_on(write.reg, write.value)) times.push_back(write.clock_ns);
    return times;
}

// Both renderings share our card's chip semantics, so what is left to differ
// is the timing: the log places a write up to 0.9 ms early, and the player
// takes its waits as they are.
TEST(VgmPlayback, OnOurCardItSoundsAsOurWav) {
    Scratch scratch;
    const std::string wav = scratch.path("book.wav");
    const std::string vgm = scratch.path("book.vgm");
    ASSERT_EQ(run_program({"--wav", wav, "--vgm", vgm}, NO_AUDIO).status, 0);
    const SoundFileContents ours = read_sound_file(wav);
    ASSERT_TRUE(ours.readable);
    const Capture played = play_on_our_card(vgm);

    EXPECT_NEAR(played.samples.size() / RATE_HZ, ours.samples.size() / RATE_HZ, 0.010);

    std::vector<uint64_t> our_note_ons;
    for (const TracedWrite& write : trace_book().writes)
        if (is_note_on(write.reg, write.value)) our_note_ons.push_back(write.clock_ns);
    const std::vector<uint64_t> played_note_ons = note_on_times_ns(played.writes);
    ASSERT_EQ(played_note_ons.size(), our_note_ons.size());
    for (size_t i = 0; i < our_note_ons.size(); ++i)
        ASSERT_NEAR(played_note_ons[i] / 1e6, our_note_ons[i] / 1e6, 1.0) << "note-on " << i;

    EXPECT_GE(correlation(rms_envelope(played.samples, ENVELOPE_WINDOW), rms_envelope(ours.samples, ENVELOPE_WINDOW)),
              0.99);
}

// Libadplug's stock Nuked OPL3 class plays the same log with the core that
// our card's follows sample for sample, but as an OPL3: it sounds every wave
// selection as written.
// This program never sets bit 5 of register 0x01 (the reset clears it), and
// with that bit clear a YM3812 plays every operator as a sine, whatever
// registers 0xE0-0xF5 hold. Where the two differ, our card is right.
//
// Measured over the stored book: the per-10-ms RMS envelopes correlate at
// 0.91 (ours against our own WAV: 0.998); notes of records that select no
// wave (D, K, P, Q, T and U) agree within 0.15 dB on average over their
// first 40 ms, and notes of the records that select one for either operator
// (every other letter) differ by 2.2 dB on average.
TEST(VgmPlayback, AStockEmulatorDiffersWhereARecordSelectsAWave) {
    Scratch scratch;
    const std::string vgm = scratch.path("book.vgm");
    ASSERT_EQ(run_program({"--vgm", vgm}, NO_AUDIO).status, 0);
    const Capture ours = play_on_our_card(vgm);
    const std::vector<int16_t> stock = play_on_stock_nuked(vgm);
    EXPECT_LT(correlation(rms_envelope(stock, ENVELOPE_WINDOW), rms_envelope(ours.samples, ENVELOPE_WINDOW)), 0.99);

    const long window = static_cast<long>(RATE_HZ * 0.040);
    uint8_t registers[256] = {};
    double difference_db[2] = {};  // summed over the notes without and with a wave selected
    int notes[2] = {};
    for (const CapturedWrite& write : ours.writes) {
        registers[write.reg] = write.value;
        if (!is_note_on(write.reg, write.value)) continue;
        const bool wave_selected = ((registers[0xE0] | registers[0xE3]) & 0x03) != 0;
        const long start = static_cast<long>(EmulatedCard::sample_at(write.clock_ns));
        const double level = rms({ours.samples.begin() + start, ours.samples.begin() + start + window});
        const double stock_level = rms({stock.begin() + start, stock.begin() + start + window});
        difference_db[wave_selected] += std::fabs(20 * std::log10(stock_level / level));
        ++notes[wave_selected];
    }
    ASSERT_GT(notes[0], 500);
    ASSERT_GT(notes[1], 500);
    EXPECT_LT(difference_db[0] / notes[0], 0.5);
    EXPECT_GT(difference_db[1] / notes[1], 1.0);
}

}  // namespace
