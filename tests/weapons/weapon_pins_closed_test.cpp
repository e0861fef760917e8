// Every weapon comes out with its grip on the hand: each pin of a held weapon (hinge or fixed joint) has
// its two anchors together from the round's first step. A weapon drawn off its hand opens its pin at the
// round start and is yanked in on the first step (the Portal gun came out 0.57 m off, the Lance 0.15 m,
// the Boomerangs 0.1 m, the Grapnel 0.06 m).
#include <gtest/gtest.h>

#include "match/built_weapons.h"
#include "weapons/weapon_pins.h"

namespace rc::test {
namespace {

constexpr int kSteps = 5;
// m: before the first step nothing has moved, so a pin is shut but for rounding; a weapon drawn off its
// hand was 0.06 m or more apart there. Once the fighters steer, the solver lets a pin give a little
// under the weapon's pull (the Lance 0.02 m on its first step).
constexpr float kShut = 0.01f;
constexpr float kHeld = 0.05f;

// How far a pin's two anchors are apart, in metres.
float opening(const Joint2D& j) {
    Vec2 own = j.transform().transformPoint(Vec3(j.anchor)).xy();
    Rigidbody2D* other = j.connectedBody.get();
    Vec2 connected =
        other ? other->transform().transformPoint(Vec3(j.connectedAnchor)).xy() : j.connectedAnchor;
    return Vec2::distance(own, connected);
}

class WeaponPinsClosed : public ::testing::TestWithParam<int> {};

TEST_P(WeaponPinsClosed, FromTheFirstStep) {
    const int weapon = GetParam();
    Session s;
    ASSERT_NO_FATAL_FAILURE(startWeaponDuel(s, weapon));
    World& w = *s.world;
    for (int step = 0; step <= kSteps; ++step) {
        if (step > 0) w.frame(w.time().fixedDeltaTime);
        int pins = 0;
        forEachWeaponPin(w, [&](Joint2D& j) {
            ++pins;
            EXPECT_LE(opening(j), step == 0 ? kShut : kHeld) << j.gameObject().path() << " at step " << step;
        });
        if (step == 0 && weapon != kFlail) {
            EXPECT_GE(pins, 2) << "one pin per fighter at least";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWeapon, WeaponPinsClosed, ::testing::ValuesIn(weapon_index::kBuilt));

}  // namespace
}  // namespace rc::test
