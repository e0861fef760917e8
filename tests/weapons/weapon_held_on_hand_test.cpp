// Every weapon is held in the fist: the hand-side anchor of each pin that ties a weapon to a fighter
// lies within that body's disc (the hand's, 0.14 m, or a boot's foot). A weapon drawn away from the
// hand still comes out with its pin shut, since the pin is made where the weapon is drawn, but the
// weapon then swings from a point in the air beside the hand: the Iron Hand's glove 0.27 m beyond
// the hand, the scythe, katana, saw, axe, shield, light sabre and throwing star 0.18 m, the pickaxe 0.14 m,
// the sword 0.07 m.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "match/built_weapons.h"
#include "platform/physics/circle_collider2d.h"
#include "weapons/weapon_pins.h"

namespace rc::test {
namespace {

// m beyond the disc's rim: a fist closes round its grip, so the pivot lies inside the disc, but for
// the rounding of a pose written to three decimals. The ice cream and the spear were 0.03 and 0.02 m
// out, the guitar's pivot is 0.015 m inside.
constexpr float kOnHand = 0.002f;

class WeaponHeldOnHand : public ::testing::TestWithParam<int> {};

TEST_P(WeaponHeldOnHand, PivotOnTheFist) {
    const int weapon = GetParam();
    Session s;
    ASSERT_NO_FATAL_FAILURE(startWeaponDuel(s, weapon));
    int held = 0;
    forEachWeaponPin(*s.world, [&](Joint2D& j) {
        Rigidbody2D* body = j.connectedBody.get();
        if (!body || onWeapon(body->gameObject())) return;  // a part pinned to its own weapon
        ++held;
        auto* disc = body->gameObject().get<CircleCollider2D>();
        if (!disc) {
            ADD_FAILURE() << j.gameObject().path() << " is pinned to " << body->gameObject().path()
                          << ", which has no round shape";
            return;
        }
        const Transform& t = body->transform();
        Vec2 centre = t.transformPoint(Vec3(disc->offset)).xy();
        Vec2 pivot = t.transformPoint(Vec3(j.connectedAnchor)).xy();
        Vec3 scale = t.lossyScale();
        float radius = disc->radius * std::max(std::abs(scale.x), std::abs(scale.y));
        float beyond = Vec2::distance(pivot, centre) - radius;
        EXPECT_LE(beyond, kOnHand) << j.gameObject().path() << " held " << beyond << " m off "
                                   << body->gameObject().path();
    });
    if (weapon != kFlail) {
        EXPECT_GE(held, 2) << "one pin per fighter at least";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWeapon, WeaponHeldOnHand, ::testing::ValuesIn(weapon_index::kBuilt));

}  // namespace
}  // namespace rc::test
