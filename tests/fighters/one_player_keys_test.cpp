// One player against the computer steers the only pad with either key set, as the README promises.
#include <gtest/gtest.h>

#include "fighters/PlayerDirection.h"
#include "game_state/GameManager.h"
#include "platform/input/input.h"
#include "support/live_session.h"

namespace rc::test {
namespace {

// Goes through the real menu into the duel, so the menu's choices reach the fighter as they do in
// play. Each key gets a new session, which keeps the first key's state out of the second run.
TEST(OnePlayerKeys, WasdAndArrowsBothSteerThePlayersFighter) {
    for (Key right : {Key::D, Key::Right}) {
        Session s;
        s.options.headless = true;
        s.options.scene = "Menu";
        ASSERT_EQ(startSession(s), std::nullopt);
        World& w = *s.world;
        frames(w, 3);
        tapOn(w, w.findWithTag("Player1"));
        frames(w, 30);
        tapOn(w, w.find("Go"));
        frames(w, 80);
        ASSERT_EQ(w.activeScene(), "duel");
        ASSERT_TRUE(GameManager::instance->OnePlayer);
        PlayerDirection* player = nullptr;
        // The duel holds two fighters; PlayerOneOrTwo is false on the left one, which is the
        // human's here.
        for (PlayerDirection* d : w.findAll<PlayerDirection>(false))
            if (d->isActiveAndEnabled() && !d->PlayerOneOrTwo) player = d;
        ASSERT_TRUE(player);
        w.service<Input>().setKey(right, true);
        frames(w, 5);
        EXPECT_GT(player->direction.x, 0.5f) << (right == Key::D ? "D" : "the right arrow");
        // Lets the key go before the session ends.
        w.service<Input>().setKey(right, false);
    }
}

}  // namespace
}  // namespace rc::test
