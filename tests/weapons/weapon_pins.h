#pragma once
// The pins that hold a weapon in a computer duel, for the tests that look at how weapons are held.
#include <gtest/gtest.h>

#include "app/driver.h"
#include "game_state/Effacable.h"
#include "platform/core/world.h"
#include "platform/physics/distance_joint2d.h"
#include "platform/physics/joint2d.h"
#include "support/fixture.h"

namespace rc::test {

inline constexpr int kFlail = 6;  // hangs on a rope, with no pin

inline bool onWeapon(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->get<Effacable>()) return true;
    return false;
}

// A level-9 duel of `weapon` against itself, before its first step.
inline void startWeaponDuel(Session& s, int weapon) {
    s.options.headless = true;
    s.options.content = sourcePath("content");
    s.options.aiVsAi = std::pair{9, 9};
    s.options.weapons = std::pair{weapon, weapon};
    ASSERT_EQ(startSession(s), std::nullopt);
    s.world->log().setEcho(false);
}

// Every made pin (hinge or fixed joint, not a rope) on a held weapon.
template <class F>
void forEachWeaponPin(World& w, F&& f) {
    for (Joint2D* j : w.findAll<Joint2D>(false))
        if (!dynamic_cast<DistanceJoint2D*>(j) && j->isCreated() && onWeapon(j->gameObject())) f(*j);
}

}  // namespace rc::test
