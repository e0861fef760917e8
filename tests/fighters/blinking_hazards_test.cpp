// A deadly piece that vanishes (a laser switching off) is still kept clear of for a while.
#include "fighters/blinking_hazards.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

TEST(BlinkingHazards, AVanishedPieceIsKeptForAWhileAndThenForgotten) {
    BlinkingHazards memory;
    const Bounds2D beam{{-15.75f, 1}, {-15.25f, 12}}, spikes{{4, -1}, {6, 0}};
    constexpr std::nullopt_t no = std::nullopt;
    EXPECT_TRUE(memory.update({{1, beam, no}, {2, spikes, no}}).empty()) << "all there";

    for (int step = 1; step <= BlinkingHazards::kRememberSteps; ++step) {
        auto gone = memory.update({{2, spikes, no}});
        ASSERT_EQ(gone.size(), 1u) << "step " << step;
        EXPECT_EQ(gone[0].min, beam.min);
        EXPECT_EQ(gone[0].max, beam.max);
    }
    EXPECT_TRUE(memory.update({{2, spikes, no}}).empty()) << "gone for good";

    memory.update({{1, beam, no}, {2, spikes, no}});
    EXPECT_EQ(memory.update({{1, beam, no}}).size(), 1u) << "back on, then the other one goes";
}

}  // namespace
}  // namespace rc
