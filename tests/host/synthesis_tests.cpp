#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "data/phoneme_bank.h"
#include "host/audio_measures.h"
#include "host/capture_sink.h"
#include "host/test_chip.h"
#include "opl/opl_chip.h"
#include "opl/opl_voice.h"
#include "platform/host/host_platform.h"
#include "seam/platform.h"
#include "seam/ym3812.h"

namespace {

const double RATE_HZ = SAMPLE_RATE_HZ;

// The core on the host platform, with the chip probed at 0x388, and every
// sample and write of channel 0 captured.
class Chip {
public:
    explicit Chip(CoreKind core) : session_(core) {
        session_.add_sink(std::make_unique<CaptureSink>(capture));
        start_chip(session_);
    }
    ~Chip() {
        session_.close(Ending::finished);
        host_session = nullptr;
    }

    // The samples from start to the end of the capture.
    std::vector<int16_t> since(size_t start) const {
        return {capture.samples.begin() + static_cast<long>(start), capture.samples.end()};
    }
    size_t now() const { return capture.samples.size(); }

    Capture capture;

private:
    HostSession session_;
};

class Synthesis : public testing::TestWithParam<CoreKind> {};

INSTANTIATE_TEST_SUITE_P(Cores, Synthesis, testing::Values(CoreKind::ym3812, CoreKind::nuked, CoreKind::mame),
                         [](const testing::TestParamInfo<CoreKind>& core) {
                             if (core.param == CoreKind::ym3812) return "Ym3812";
                             return core.param == CoreKind::nuked ? "Nuked" : "Mame";
                         });

TEST_P(Synthesis, NotesSoundAtTheChipsFrequencies) {
    struct Case {
        uint32_t frequency;
        double hz;
    };
    for (const Case& c : {Case{6000, 284.5}, Case{2999, 141.9}, Case{12000, 569.0}}) {
        Chip chip(GetParam());
        program_test_instrument();
        opl_note_on(0, c.frequency);
        wait_ms(100);
        const size_t settled = chip.now();
        wait_ms(1000);
        EXPECT_NEAR(fundamental_hz(chip.since(settled), RATE_HZ), c.hz, 1.0) << c.frequency;
    }
}

// Most records have release rate 0, so a key-off alone would leave the note
// sounding: total level 63 on both operators is what quiets it, 47 dB below
// full level but not to digital silence.
TEST_P(Synthesis, SilenceBringsAFullLevelVoiceAtLeast40DecibelsDown) {
    load_phoneme_bank();
    for (bool test_instrument : {true, false}) {
        Chip chip(GetParam());
        if (test_instrument) {
            program_test_instrument();
        } else {  // the record of A, whose carrier is at full level
            opl_set_instrument(0, 0);
            opl_set_volume(0, 0, 63);
        }
        opl_note_on(0, 6000);
        wait_ms(100);
        const size_t sounding = chip.now();
        wait_ms(100);
        const double level = rms(chip.since(sounding));
        opl_set_volume(0, 0, 0);  // the silence step
        opl_note_off(0);
        wait_ms(100);
        const size_t silenced = chip.now();
        wait_ms(100);
        const std::vector<int16_t> rest = chip.since(silenced);
        EXPECT_GT(level, 1000) << test_instrument;
        EXPECT_LE(20 * std::log10(rms(rest) / level), -40) << test_instrument;
    }
}

// The most negative sample against the most positive: about -1 for a sine,
// about 0 for the half-sine of wave select 1.
double negative_to_positive(const std::vector<int16_t>& samples) {
    int lowest = 0;
    int highest = 0;
    for (int16_t sample : samples) {
        lowest = std::min<int>(lowest, sample);
        highest = std::max<int>(highest, sample);
    }
    return highest == 0 ? 0 : double(lowest) / highest;
}

TEST_P(Synthesis, WaveSelectPlaysOnlyWhileEnabled) {
    Chip chip(GetParam());
    program_test_instrument(0x01);  // half-sine, written while the enable bit is clear
    opl_note_on(0, 6000);
    struct Step {
        uint8_t reg_01;
        bool sine;
    };
    for (const Step& step : {Step{0x00, true}, Step{0x20, false}, Step{0x00, true}, Step{0x20, false}}) {
        opl_write(0x01, step.reg_01);
        wait_ms(20);
        const size_t start = chip.now();
        wait_ms(50);
        const double ratio = negative_to_positive(chip.since(start));
        if (step.sine) {
            EXPECT_LT(ratio, -0.9) << "register 0x01 = " << int(step.reg_01);
        } else {
            EXPECT_GT(ratio, -0.1) << "register 0x01 = " << int(step.reg_01);
        }
    }
}

// The onset of a note follows its key-on write by the same number of samples
// wherever between two samples the write falls.
TEST_P(Synthesis, AWriteLandsAtItsOwnSample) {
    std::vector<long> delays;
    for (int extra_reads : {0, 7, 13, 21, 30, 45, 60, 95}) {
        Chip chip(GetParam());
        program_test_instrument();
        wait_ms(5);
        for (int i = 0; i < extra_reads; ++i) port_read(0x389);  // 1 us of bus time each
        opl_note_on(0, 6000);
        const uint64_t key_on_ns = chip.capture.writes.back().clock_ns;
        ASSERT_EQ(chip.capture.writes.back().reg, 0xB0);
        wait_ms(5);
        const std::vector<int16_t>& samples = chip.capture.samples;
        size_t onset = 0;
        while (onset < samples.size() && samples[onset] == 0) ++onset;
        ASSERT_LT(onset, samples.size());
        delays.push_back(static_cast<long>(onset) - static_cast<long>(EmulatedCard::sample_at(key_on_ns)));
    }
    for (long delay : delays) {
        EXPECT_EQ(delay, delays.front());
        EXPECT_GE(delay, 0);
        EXPECT_LE(delay, 3);
    }
}

}  // namespace
