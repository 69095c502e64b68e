// Where the stream goes on from one span's encoder into the next: crafted
// windows of two encoders, each a packet's end in the reading and its block
// size, and the seam that must be found, or none.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/host/vorbis_seam.h"

namespace {

using Windows = std::vector<std::pair<int64_t, uint32_t>>;

EncodedSpan span_of(const Windows& windows, uint64_t from) {
    EncodedSpan span;
    for (const auto& [end, block_size] : windows)
        span.packets.push_back({0, 0, end - static_cast<int64_t>(from), block_size});
    return span;
}

TEST(VorbisSeam, TakesTwoWindowsInARowThatBothEncodersMade) {
    // The second span starts at 2048, and has had its lead from 2560 on.
    const uint64_t a_from = 0, b_from = 2048, cut = 2560;
    struct Case {
        const char* name;
        Windows a, b;
        bool found;
        VorbisSeam seam;
    };
    const Case cases[] = {
        {"alike from the cut on",
         {{2560, 2048}, {3584, 2048}, {4608, 2048}},
         {{2560, 2048}, {3584, 2048}},
         true,
         {0, 1}},
        {"the first alike, the second of another size, then two alike",
         {{2560, 2048}, {3584, 2048}, {4608, 2048}, {5632, 2048}},
         {{2560, 2048}, {3584, 256}, {4608, 2048}, {5632, 2048}},
         true,
         {2, 3}},
        {"the first alike, the second ending elsewhere",
         {{2560, 2048}, {3584, 2048}},
         {{2560, 2048}, {3328, 2048}},
         false,
         {}},
        {"alike only before the cut",
         {{1536, 2048}, {2304, 2048}, {2816, 256}},
         {{1536, 2048}, {2304, 2048}, {3328, 2048}},
         false,
         {}},
    };
    for (const Case& c : cases) {
        VorbisSeam seam{};
        const bool found = find_seam(span_of(c.a, a_from), a_from, 0, span_of(c.b, b_from), b_from, cut, &seam);
        EXPECT_EQ(found, c.found) << c.name;
        if (found && c.found) {
            EXPECT_EQ(seam.a_last, c.seam.a_last) << c.name;
            EXPECT_EQ(seam.b_next, c.seam.b_next) << c.name;
        }
    }
}

}  // namespace
