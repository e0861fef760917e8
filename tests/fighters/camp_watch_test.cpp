// A fighter camps once its trunk has stayed put for a while; any real move starts the count again.
#include "fighters/camp_watch.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

void seeFor(CampWatch& watch, Vec2 at, int steps) {
    for (int i = 0; i < steps; ++i) watch.see(at);
}

TEST(CampWatch, ATrunkThatStaysPutCampsAfterAWhileAndAMoveStartsAgain) {
    CampWatch watch;
    seeFor(watch, {3, 1}, CampWatch::kStillSteps);
    EXPECT_FALSE(watch.camping()) << "the first look only marks where it stands";
    watch.see({3, 1});
    EXPECT_TRUE(watch.camping());

    watch.see({3 + 0.9f * CampWatch::kSway, 1});  // shoved a little, or settling
    EXPECT_TRUE(watch.camping());
    watch.see({3, 1 + 1.1f * CampWatch::kSway});
    EXPECT_FALSE(watch.camping()) << "a move out of the circle";
    seeFor(watch, {3, 1 + 1.1f * CampWatch::kSway}, CampWatch::kStillSteps);
    EXPECT_TRUE(watch.camping()) << "still again where it went";
}

TEST(CampWatch, ASlowWalkNeverCamps) {
    CampWatch watch;
    const float pace = 0.05f;  // far under the sway a step, but it adds up
    for (int i = 0; i < 5 * CampWatch::kStillSteps; ++i) {
        watch.see({pace * static_cast<float>(i), 0});
        ASSERT_FALSE(watch.camping()) << "step " << i;
    }
}

}  // namespace
}  // namespace rc
