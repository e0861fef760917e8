// One player against the computer steers the only pad with either key set, as the README promises.
#include <gtest/gtest.h>

#include "app/driver.h"
#include "app/platform_glue.h"
#include "fighters/PlayerDirection.h"
#include "game_state/GameManager.h"
#include "platform/input/input.h"

namespace rc::test {
namespace {

void frames(World& w, int n) {
    for (int i = 0; i < n; ++i) w.frame(w.time().fixedDeltaTime);
}

void tap(World& w, GameObject* o) {
    ASSERT_TRUE(o);
    std::string error;
    auto p = tapScreenPoint(w, *o, error);
    ASSERT_TRUE(p) << error;
    w.service<Input>().injectTouch(1, TouchPhase::Began, *p);
    frames(w, 1);
    w.service<Input>().injectTouch(1, TouchPhase::Ended, *p);
    frames(w, 1);
}

TEST(OnePlayerKeys, WasdAndArrowsBothSteerThePlayersFighter) {
    for (Key right : {Key::D, Key::Right}) {
        Session s;
        s.options.headless = true;
        s.options.scene = "Menu";
        ASSERT_EQ(startSession(s), std::nullopt);
        World& w = *s.world;
        frames(w, 3);
        tap(w, w.findWithTag("Player1"));
        frames(w, 30);
        tap(w, w.find("Go"));
        frames(w, 80);
        ASSERT_EQ(w.activeScene(), "duel");
        ASSERT_TRUE(GameManager::instance->OnePlayer);
        PlayerDirection* player = nullptr;
        for (PlayerDirection* d : w.findAll<PlayerDirection>(false))
            if (d->isActiveAndEnabled() && !d->PlayerOneOrTwo) player = d;
        ASSERT_TRUE(player);
        w.service<Input>().setKey(right, true);
        frames(w, 5);
        EXPECT_GT(player->direction.x, 0.5f) << (right == Key::D ? "D" : "the right arrow");
        w.service<Input>().setKey(right, false);
    }
}

}  // namespace
}  // namespace rc::test
