// Two level-9 computers fighting with sickles keep their fighters whole. On this seed a sickle caught in
// its hook between the other fighter's arm and the other sickle was once pushed 5 m through the floor in
// one step (the solver's continuous collision of a bullet body), and its holder's arm was torn 2 m open.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/driver.h"
#include "platform/core/world.h"
#include "platform/physics/distance_joint2d.h"
#include "platform/physics/joint2d.h"
#include "platform/physics/rigidbody2d.h"
#include "support/fixture.h"
#include "weapons/weapon_pins.h"

namespace rc::test {
namespace {

constexpr int kSickle = 17;
constexpr int kSteps = 3000;
constexpr float kWhole = 0.3f;  // m: the solver lets a pin give a little under a hard blow

bool onFighter(GameObject& o) {
    const GameObject* r = o.root();
    return r && (r->name == "Perso" || r->name == "Perso 2");
}

// The widest pin of either fighter or the weapons they hold, in metres.
float widestPin(World& w) {
    float widest = 0;
    for (Joint2D* j : w.findAll<Joint2D>(false)) {
        if (dynamic_cast<DistanceJoint2D*>(j) || !j->isCreated() || !onFighter(j->gameObject())) continue;
        Vec2 own = j->transform().transformPoint(Vec3(j->anchor)).xy();
        Rigidbody2D* other = j->connectedBody.get();
        Vec2 connected =
            other ? other->transform().transformPoint(Vec3(j->connectedAnchor)).xy() : j->connectedAnchor;
        widest = std::max(widest, Vec2::distance(own, connected));
    }
    return widest;
}

TEST(SickleDuel, KeepsTheFightersWhole) {
    Session s;
    s.options.seed = 1;
    ASSERT_NO_FATAL_FAILURE(startWeaponDuel(s, kSickle));
    World& w = *s.world;
    float widest = 0;
    int at = 0;
    for (int step = 1; step <= kSteps; ++step) {
        w.frame(w.time().fixedDeltaTime);
        applyMenuChoices(s);
        if (float apart = widestPin(w); apart > widest) widest = apart, at = step;
    }
    EXPECT_LE(widest, kWhole) << "at step " << at;
}

}  // namespace
}  // namespace rc::test
