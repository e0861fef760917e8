// The arena's pair of free swords wakes only for two people, and gives each sword its player's stick.
#include "fighters/LeftJoystick.h"
#include "fighters/RightJoystick.h"
#include "fighters/ai_duel.h"
#include "game_state/GameManager.h"
#include "props/SwordPair.h"
#include "support/game_fixture.h"
#include "weapons/EpeDoublePlayer.h"

namespace rc::test {
namespace {

class SwordPairTest : public GameWorldTest {};

// The first row is the plain duel. Each of the others sets a single flag, so each condition is
// shown to keep the swords asleep by itself.
TEST_F(SwordPairTest, WakesOnlyForADuelOfTwoPeople) {
    struct Case {
        bool onePlayer, survival, computers;
        bool wakes;
    };
    for (Case c : {Case{false, false, false, true}, Case{true, false, false, false},
                   Case{false, true, false, false}, Case{false, false, true, false}}) {
        world = std::make_unique<World>(7);
        world->log().setEcho(false);
        // The static pointer does not belong to a world, so it is cleared between rows for the
        // next manager to start without a predecessor.
        GameManager::instance = nullptr;
        auto* gm = world->createObject("GameManager")->add<GameManager>();
        gm->OnePlayer = c.onePlayer;
        gm->Survival = c.survival;
        // Play by computers is switched on through a service, not a GameManager field, so the pair
        // has to respect both sources.
        if (c.computers) world->service<AiDuel>().enable(5, 5);
        auto* left = world->createObject("Left Joystick")->add<LeftJoystick>();
        auto* right = world->createObject("Right Joystick")->add<RightJoystick>();

        // The pair is switched on last, once the manager, both sticks and the sword under it
        // exist.
        GameObject* pair = inactive("Epees");
        GameObject* blue = world->createObject("Epee Bleue", pair);
        // The sword starts switched off, so finding it active later means the pair woke it.
        blue->setActive(false);
        auto* sword = blue->add<EpeDoublePlayer>();
        pair->add<SwordPair>();
        pair->setActive(true);
        steps(30);

        const char* what = c.onePlayer ? "one player" : c.survival ? "survival" : c.computers ? "ai" : "duel";
        EXPECT_EQ(blue->activeSelf(), c.wakes) << what;
        EXPECT_EQ(sword->active, c.wakes) << what;
        // A sleeping sword must also have no stick, not merely be switched off.
        EXPECT_EQ(sword->leftJoystick.get(), c.wakes ? left : nullptr) << what;
        EXPECT_EQ(sword->rightJoystick.get(), c.wakes ? right : nullptr) << what;
        // Awake, its gauge starts filling on the usual schedule.
        steps(20);
        // A filling gauge is recognised by Propulsion going below zero; in the three sleeping rows
        // it must not.
        EXPECT_EQ(sword->Propulsion < 0, c.wakes) << what;
    }
    // Cleared once more so that later tests do not find the manager of this test's last world.
    GameManager::instance = nullptr;
}

}  // namespace
}  // namespace rc::test
