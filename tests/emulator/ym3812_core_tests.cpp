// This program's YM3812 core against libadplug's Nuked core: the same
// register writes at the same samples must give the same samples, every one;
// and its advance() against its own samples.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "emulator/ym3812_core.h"
#include "host/chip_scenarios.h"
#include "host/register_log.h"

namespace {

// Where the two renderings first part, or that they do not.
testing::AssertionResult same_samples(const RegisterLog& log) {
    const std::vector<int16_t> ours = render(CoreKind::ym3812, log);
    const std::vector<int16_t> nuked = render(CoreKind::nuked, log);
    if (ours.size() != nuked.size())
        return testing::AssertionFailure() << ours.size() << " samples against " << nuked.size();
    for (size_t i = 0; i < ours.size(); ++i) {
        if (ours[i] != nuked[i])
            return testing::AssertionFailure()
                   << "sample " << i << " of " << ours.size() << ": " << ours[i] << " against " << nuked[i];
    }
    return testing::AssertionSuccess() << ours.size() << " samples";
}

TEST(Ym3812Core, MatchesNukedInEveryScenario) {
    for (size_t i = 0; i < CHIP_SCENARIO_COUNT; ++i)
        EXPECT_TRUE(same_samples(log_of(CHIP_SCENARIOS[i].script))) << CHIP_SCENARIOS[i].name;
}

// Random values in every register at random gaps from none to about 40 ms.
RegisterLog random_writes(unsigned seed) {
    std::mt19937 random(seed);
    RegisterLog log;
    uint64_t sample = 0;
    for (int i = 0; i < 3000; ++i) {
        sample += random() % 4 == 0 ? random() % 2000 : 0;
        const uint8_t reg = static_cast<uint8_t>(random());
        log.writes.push_back({sample, reg, static_cast<uint8_t>(random())});
    }
    log.end_sample = sample + 50000;
    return log;
}

TEST(Ym3812Core, MatchesNukedOnRandomRegisterWrites) {
    for (unsigned seed = 1; seed <= 8; ++seed) EXPECT_TRUE(same_samples(random_writes(seed))) << "seed " << seed;
}

// One core makes the samples, another only advances: before each write the
// two states are alike in every field that advance() carries on.
testing::AssertionResult advances_as_it_renders(const RegisterLog& log) {
    Ym3812Core rendering;
    Ym3812Core advancing;
    std::vector<int16_t> samples;
    const auto run_to = [&](uint64_t sample) {
        const size_t count = static_cast<size_t>(sample - rendering.state().sample);
        samples.resize(count);
        rendering.generate(samples.data(), count);
        advancing.advance(count);
        return same_fields(rendering.state(), advancing.state(), Ym3812Outputs::ignored);
    };
    for (const LoggedWrite& write : log.writes) {
        if (!run_to(write.sample)) return testing::AssertionFailure() << "before the write at sample " << write.sample;
        rendering.write(write.reg, write.value);
        advancing.write(write.reg, write.value);
    }
    if (!run_to(log.end_sample)) return testing::AssertionFailure() << "at the end, sample " << log.end_sample;
    return testing::AssertionSuccess();
}

TEST(Ym3812Core, AdvancesAsItRenders) {
    for (size_t i = 0; i < CHIP_SCENARIO_COUNT; ++i)
        EXPECT_TRUE(advances_as_it_renders(log_of(CHIP_SCENARIOS[i].script))) << CHIP_SCENARIOS[i].name;
    for (unsigned seed = 1; seed <= 8; ++seed)
        EXPECT_TRUE(advances_as_it_renders(random_writes(seed))) << "seed " << seed;
}

TEST(Ym3812Core, MatchesNukedOnTheWholeBook) {
    const RegisterLog book = book_log();
    ASSERT_GT(book.end_sample, 0u);
    EXPECT_TRUE(same_samples(book));
}

}  // namespace
