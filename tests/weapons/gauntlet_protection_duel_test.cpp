// The infinity gauntlet's protection in a real computer duel: it appears where the fighters meet, often
// on the other fighter's arm, and must never tear a fighter apart. On this seed it went off on an arm
// within the first 700 steps and flung its parts a hundred metres from the trunk.
#include <gtest/gtest.h>

#include <string>

#include "app/driver.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody2d.h"
#include "support/fixture.h"
#include "weapons/for_each_below.h"

namespace rc::test {
namespace {

constexpr int kSteps = 800;
constexpr float kReach = 4;  // m: further than any part of a whole fighter is from its trunk

bool isBodyPart(const GameObject& o) {
    return o.compareTag("tete") || o.compareTag("membre") || o.compareTag("pointfaible");
}

TEST(GauntletProtectionDuel, EveryPartStaysWithItsFighter) {
    Session s;
    s.options.headless = true;
    s.options.seed = 1;
    s.options.content = sourcePath("content");
    s.options.aiVsAi = std::pair{9, 9};
    s.options.weapons = std::pair{23, 23};
    ASSERT_EQ(startSession(s), std::nullopt);
    World& w = *s.world;
    w.log().setEcho(false);
    for (int step = 1; step <= kSteps; ++step) {
        w.frame(w.time().fixedDeltaTime);
        applyMenuChoices(s);
        for (auto [root, trunk] : {std::pair{"Perso", "Corps"}, std::pair{"Perso 2", "Corps d"}}) {
            GameObject* fighter = w.find(root);
            GameObject* t = w.find(trunk);
            if (!fighter || !t) continue;
            Vec2 centre = t->transform().position().xy();
            forEachBelow(*fighter, [&](GameObject& o) {
                if (!isBodyPart(o) || !o.get<Rigidbody2D>()) return;
                EXPECT_LT(Vec2::distance(o.transform().position().xy(), centre), kReach)
                    << o.path() << " at step " << step;
            });
        }
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace rc::test
