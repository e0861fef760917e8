// The real fight's round-end banner: one player against the computer reads it from the player's side
// (a computer win is a defeat), always in the winner's colour; two players see the winner's victory.
#include <gtest/gtest.h>

#include "app/driver.h"
#include "game_state/GameManager.h"
#include "match/endgame.h"
#include "platform/physics/collision2d.h"
#include "platform/render/sprite_renderer.h"

namespace rc::test {
namespace {

TEST(EndBanner, OnePlayerSeesDefeatWhenTheComputerWins) {
    struct Case {
        bool onePlayer;
        int loserLayer;  // 8: the left fighter touched the hazard, 11: the right one
        const char* words;
        const char* winnerHead;
    } cases[] = {
        {true, 8, "hud/end_message_defeat", "Tete (3)"},
        {true, 11, "hud/end_message", "Tete"},
        {false, 8, "hud/end_message", "Tete (3)"},
    };
    for (const Case& c : cases) {
        Session s;
        s.options.headless = true;
        s.options.scene = "duel";
        ASSERT_EQ(startSession(s), std::nullopt);
        World& w = *s.world;
        w.frame(w.time().fixedDeltaTime);
        GameManager::instance->OnePlayer = c.onePlayer;
        endgame* hazard = nullptr;
        for (endgame* e : w.findAll<endgame>(false))
            if (e->isActiveAndEnabled()) hazard = e;
        ASSERT_TRUE(hazard);
        GameObject* part = w.createObject("Bras");
        part->setLayer(c.loserLayer);
        Collision2D hit;
        hit.gameObject = part;
        hazard->onCollisionEnter(hit);
        auto* banner = w.find("EndMessage")->get<SpriteRenderer>();
        ASSERT_TRUE(banner->enabled());
        EXPECT_EQ(banner->sprite.name, c.words) << c.onePlayer << " " << c.loserLayer;
        EXPECT_EQ(w.find("DuelHud/EndMessage/Fond")->get<SpriteRenderer>()->sprite.name,
                  std::string(c.words) + "_back");
        Color head = w.find(c.winnerHead)->get<SpriteRenderer>()->color;
        EXPECT_EQ(banner->color, (Color{head.r, head.g, head.b, 1}));
    }
}

}  // namespace
}  // namespace rc::test
