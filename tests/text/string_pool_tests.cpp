#include <gtest/gtest.h>

#include <string>

#include "text/string_pool.h"

namespace {

// Each text reads back from its offset; a text met again, whole or as the
// tail of one before it, takes no room, and a longer text whose tail came
// first is put whole.
TEST(StringPool, PutsEachTextOnceAndSharesTails) {
    const char* const texts[] = {"metri", "metri", "tri", "kilometri", "", "i", "sentti"};
    StringPool<64> pool{};
    uint16_t at[std::size(texts)];
    for (size_t i = 0; i < std::size(texts); ++i) at[i] = pool_put(pool, texts[i]);
    for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(std::string(pool.bytes + at[i]), texts[i]) << texts[i];
    EXPECT_EQ(pool.used,
              std::string("metri").size() + 1 + std::string("kilometri").size() + 1 + std::string("sentti").size() + 1);
    EXPECT_EQ(at[1], at[0]);
    EXPECT_EQ(at[2], at[0] + 2);
}

}  // namespace
