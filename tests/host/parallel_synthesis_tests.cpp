// The synthesis over several cores against one thread's: the same samples,
// every one, handed on in the same blocks, however each segment's start
// was taken to be.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "host/chip_scenarios.h"
#include "host/register_log.h"
#include "host/test_chip.h"
#include "platform/host/host_platform.h"
#include "platform/host/parallel_synthesis.h"

namespace {

struct HandedOn {
    std::vector<int16_t> samples;
    std::vector<size_t> blocks;  // the size of each
};

class HandedOnSink : public HostSink {
public:
    explicit HandedOnSink(HandedOn& handed) : handed_(handed) {}
    bool takes_audio() const override { return true; }
    void samples(const int16_t* data, size_t count) override {
        handed_.samples.insert(handed_.samples.end(), data, data + count);
        handed_.blocks.push_back(count);
    }
    void finish(uint64_t, Ending) override {}

private:
    HandedOn& handed_;
};

// Every scenario, one after the other, in one reading of some 18 seconds.
HandedOn every_scenario_read(unsigned synthesis_workers) {
    HandedOn handed;
    HostSession session(CoreKind::ym3812, synthesis_workers);
    session.add_sink(std::make_unique<HandedOnSink>(handed));
    start_chip(session);
    for (size_t i = 0; i < CHIP_SCENARIO_COUNT; ++i) CHIP_SCENARIOS[i].script();
    session.close(Ending::finished);
    host_session = nullptr;
    return handed;
}

TEST(ParallelSynthesis, HandsOnWhatOneThreadDoesInTheSameBlocks) {
    const HandedOn one_thread = every_scenario_read(0);
    ASSERT_GT(one_thread.samples.size(), 15u * SAMPLE_RATE_HZ);
    for (unsigned workers : {1u, 3u}) {
        const HandedOn parallel = every_scenario_read(workers);
        EXPECT_TRUE(parallel.samples == one_thread.samples) << workers << " workers";
        EXPECT_TRUE(parallel.blocks == one_thread.blocks) << workers << " workers";
    }
}

// A sink that fails on the second block it is handed, as a file on a disk
// that has filled.
class FailingSink : public HostSink {
public:
    bool takes_audio() const override { return true; }
    void samples(const int16_t*, size_t) override {
        if (++blocks_ == 2) throw SinkError("the disk is full");
    }
    void finish(uint64_t, Ending) override {}

private:
    int blocks_ = 0;
};

// A note held for two seconds, its wait handed on in blocks; with a failing
// sink before the one kept, the wait ends in its error and the session is
// closed, as the program ends for it.
std::vector<int16_t> note_beside(bool failing, unsigned synthesis_workers) {
    HandedOn handed;
    HostSession session(CoreKind::ym3812, synthesis_workers);
    session.gain = SampleGain(6);
    if (failing) session.add_sink(std::make_unique<FailingSink>());
    session.add_sink(std::make_unique<HandedOnSink>(handed));
    start_chip(session);
    program_test_instrument();
    session.port_write(ADLIB_PORT, 0xA0);
    session.port_write(ADLIB_PORT + 1, 0x44);
    session.port_write(ADLIB_PORT, 0xB0);
    session.port_write(ADLIB_PORT + 1, 0x32);
    try {
        session.wait(2000000000);
    } catch (const SinkError&) {
        EXPECT_TRUE(failing);
    }
    session.close(Ending::interrupted);
    host_session = nullptr;
    return handed.samples;
}

// The other files have every sample once, at the gain, however the
// synthesis runs.
TEST(HostSession, ASinkThatFailsLeavesTheOthersEverySampleOnce) {
    for (unsigned workers : {0u, 3u}) {
        const std::vector<int16_t> alone = note_beside(false, workers);
        ASSERT_GT(alone.size(), SAMPLE_RATE_HZ) << workers << " workers";
        EXPECT_TRUE(note_beside(true, workers) == alone) << workers << " workers";
    }
}

struct Rendering {
    std::vector<int16_t> samples;
    ParallelSynthesis::Counts counts;
};

ParallelSynthesis::Settings three_workers() {
    ParallelSynthesis::Settings settings;
    settings.workers = 3;
    return settings;
}

// Segments from a twentieth of a second, and cut at the first wait after
// a tenth whatever sounds, so that even a short script is cut many times.
ParallelSynthesis::Settings short_segments(void (*mispredict)(Ym3812State&) = nullptr) {
    ParallelSynthesis::Settings settings = three_workers();
    settings.shortest_samples = SAMPLE_RATE_HZ / 20;
    settings.longest_samples = SAMPLE_RATE_HZ / 10;
    settings.mispredict = mispredict;
    return settings;
}

Rendering render_in_parallel(const RegisterLog& log, const ParallelSynthesis::Settings& settings) {
    Rendering rendering;
    ParallelSynthesis synthesis(settings, [&](int16_t* samples, size_t count, const HeldSamples&) {
        rendering.samples.insert(rendering.samples.end(), samples, samples + count);
    });
    auto wait = log.waits.begin();
    for (size_t i = 0; i <= log.writes.size(); ++i) {
        for (; wait != log.waits.end() && wait->writes_before == i; ++wait) synthesis.wait_ended(wait->sample);
        if (i < log.writes.size()) synthesis.write(log.writes[i].sample, log.writes[i].reg, log.writes[i].value);
    }
    synthesis.finish(log.end_sample);
    rendering.counts = synthesis.counts();
    return rendering;
}

// Where two renderings first part, or that they do not.
testing::AssertionResult same_samples(const std::vector<int16_t>& parallel, const std::vector<int16_t>& one_thread) {
    if (parallel.size() != one_thread.size())
        return testing::AssertionFailure() << parallel.size() << " samples against " << one_thread.size();
    for (size_t i = 0; i < parallel.size(); ++i)
        if (parallel[i] != one_thread[i])
            return testing::AssertionFailure() << "sample " << i << ": " << parallel[i] << " against " << one_thread[i];
    return testing::AssertionSuccess();
}

// In segments of the program's own lengths, the book's start as the chip
// stands, but for a few at most; in short ones, cut in loud stretches too,
// many do not.
TEST(ParallelSynthesis, RendersTheBookAsOneThread) {
    const RegisterLog book = book_log();
    ASSERT_GT(book.waits.size(), 5000u);
    const std::vector<int16_t> one_thread = render(CoreKind::ym3812, book);
    const Rendering parallel = render_in_parallel(book, three_workers());
    EXPECT_TRUE(same_samples(parallel.samples, one_thread));
    EXPECT_GT(parallel.counts.segments, 100u);
    EXPECT_LT(parallel.counts.rendered_again, parallel.counts.segments / 100);
    const Rendering short_ones = render_in_parallel(book, short_segments());
    EXPECT_TRUE(same_samples(short_ones.samples, one_thread));
    EXPECT_GT(short_ones.counts.rendered_again, 100u);
}

// Each scenario is cut where its notes are quiet, or where it has grown
// long whatever it sounds (after the loud notes of the clipping, inside
// the drums of rhythm mode).
TEST(ParallelSynthesis, RendersEveryScenarioAsOneThread) {
    for (size_t i = 0; i < CHIP_SCENARIO_COUNT; ++i) {
        const RegisterLog log = log_of(CHIP_SCENARIOS[i].script);
        const Rendering parallel = render_in_parallel(log, short_segments());
        EXPECT_TRUE(same_samples(parallel.samples, render(CoreKind::ym3812, log))) << CHIP_SCENARIOS[i].name;
        EXPECT_GT(parallel.counts.segments, 1u) << CHIP_SCENARIOS[i].name;
    }
}

// A reading that a signal ends ends between two waits, where the chip may
// be quiet enough for a segment to end too.
TEST(ParallelSynthesis, EndsBetweenWaits) {
    RegisterLog log = log_of(CHIP_SCENARIOS[0].script);
    log.end_sample += SAMPLE_RATE_HZ / 2;
    EXPECT_TRUE(same_samples(render_in_parallel(log, short_segments()).samples, render(CoreKind::ym3812, log)));
}

// A start taken wrong in a phase or a last output: every segment after the
// first is rendered again, and the samples are still one thread's.
TEST(ParallelSynthesis, RendersAgainWhatStartedWrong) {
    const auto wrong_phase = [](Ym3812State& state) { state.channels[0].op[1].phase += 1 << 9; };
    const auto wrong_output = [](Ym3812State& state) { state.channels[0].op[0].out ^= 1; };
    for (void (*mispredict)(Ym3812State&) : {+wrong_phase, +wrong_output}) {
        const RegisterLog log = log_of(CHIP_SCENARIOS[0].script);
        const Rendering parallel = render_in_parallel(log, short_segments(mispredict));
        EXPECT_TRUE(same_samples(parallel.samples, render(CoreKind::ym3812, log)));
        EXPECT_GT(parallel.counts.segments, 10u);
        EXPECT_EQ(parallel.counts.rendered_again, parallel.counts.segments - 1);
    }
}

}  // namespace
