// This program's YM3812 core against libadplug's Nuked core: the same
// register writes at the same samples must give the same samples, every one.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

TEST(Ym3812Core, MatchesNukedOnTheWholeBook) {
    const RegisterLog book = book_log();
    ASSERT_GT(book.end_sample, 0u);
    EXPECT_TRUE(same_samples(book));
}

}  // namespace
