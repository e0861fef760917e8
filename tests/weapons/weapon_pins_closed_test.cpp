// Every weapon comes out with its grip on the hand: each pin of a held weapon (hinge or fixed joint) has
// its two anchors together from the round's first step. A weapon drawn off its hand opens its pin at the
// round start and is yanked in on the first step (the Portal gun came out 0.57 m off, the Lance 0.15 m,
// the Boomerangs 0.1 m, the Grapnel 0.06 m).
#include <gtest/gtest.h>

#include <string>

#include "app/driver.h"
#include "game_state/Effacable.h"
#include "match/built_weapons.h"
#include "platform/core/world.h"
#include "platform/physics/distance_joint2d.h"
#include "platform/physics/joint2d.h"
#include "support/fixture.h"

namespace rc::test {
namespace {

constexpr int kSteps = 5;
constexpr int kFlail = 6;  // hangs on a rope, with no pin
// m: before the first step nothing has moved, so a pin is shut but for rounding; a weapon drawn off its
// hand was 0.06 m or more apart there. Once the fighters steer, the solver lets a pin give a little
// under the weapon's pull (the Lance 0.02 m on its first step).
constexpr float kShut = 0.01f;
constexpr float kHeld = 0.05f;

bool onWeapon(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->get<Effacable>()) return true;
    return false;
}

// Every pin of a held weapon with its opening, in metres.
template <class F>
void forEachWeaponPin(World& w, F&& f) {
    for (Joint2D* j : w.findAll<Joint2D>(false)) {
        if (dynamic_cast<DistanceJoint2D*>(j) || !j->isCreated() || !onWeapon(j->gameObject())) continue;
        Vec2 own = j->transform().transformPoint(Vec3(j->anchor)).xy();
        Rigidbody2D* other = j->connectedBody.get();
        Vec2 connected =
            other ? other->transform().transformPoint(Vec3(j->connectedAnchor)).xy() : j->connectedAnchor;
        f(*j, Vec2::distance(own, connected));
    }
}

class WeaponPinsClosed : public ::testing::TestWithParam<int> {};

TEST_P(WeaponPinsClosed, FromTheFirstStep) {
    const int weapon = GetParam();
    Session s;
    s.options.headless = true;
    s.options.content = sourcePath("content");
    s.options.aiVsAi = std::pair{9, 9};
    s.options.weapons = std::pair{weapon, weapon};
    ASSERT_EQ(startSession(s), std::nullopt);
    World& w = *s.world;
    w.log().setEcho(false);
    for (int step = 0; step <= kSteps; ++step) {
        if (step > 0) w.frame(w.time().fixedDeltaTime);
        int pins = 0;
        forEachWeaponPin(w, [&](Joint2D& j, float apart) {
            ++pins;
            EXPECT_LE(apart, step == 0 ? kShut : kHeld) << j.gameObject().path() << " at step " << step;
        });
        if (step == 0 && weapon != kFlail) {
            EXPECT_GE(pins, 2) << "one pin per fighter at least";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWeapon, WeaponPinsClosed, ::testing::ValuesIn(weapon_index::kBuilt));

}  // namespace
}  // namespace rc::test
