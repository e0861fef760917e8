// Round end by decisive contact: who wins, what is counted, the reload and the rating prompt.
#include <gmock/gmock.h>

#include "match/round_fixture.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider2d.h"
#include "platform/prefs/preferences.h"
#include "platform/render/camera.h"
#include "platform/services/platform_info.h"

namespace rc::test {
namespace {

using ::testing::Contains;
using ::testing::Pair;

// Drives the round-end objects of the small duel scene, mostly by handing them contacts directly,
// and checks what the round leaves behind. The layer of the touching part, or the fighter above it
// for intangible parts, tells the losing side. Counters are read from the game-state record, while
// the banner, heads and colliders are read from the scene. The record outlives scene loads, so a
// test that needs a known count sets it by hand. Later tests follow the countdown to the reload,
// the rating prompt and the interstitials counted across rounds.
class EndgameTest : public RoundTest {};

// Stands for the boot weapon: the round end only asks whether a touching object carries one.
class Boot : public Behaviour {
    RC_CLASS(Boot)
};

TEST_F(EndgameTest, ABootOnAHazardLosesTheRoundForItsHolder) {
    struct Case {
        int layer;  // the left boot at rest and powered, then the right one
        bool leftWins;
    };
    for (Case c : {Case{9, false}, Case{18, false}, Case{12, true}, Case{19, true}}) {
        gm->GaucheVictory = gm->DroiteVictory = gm->nombreParty = 0;
        // The load brings in a floor that has not ended a round yet; the contact of the previous
        // pass left the old one with STOP set.
        ASSERT_TRUE(world->loadSceneNow("duel"));
        GameObject* boot = part("Chaussure", c.layer);
        // The component decides here: ThingsThatNeverDecide puts a plain weapon on layer 9 as
        // well, and no round ends.
        boot->add<Boot>();
        floorEnd()->onCollisionEnter(contact(*boot, {{0, -7.5f}}));
        EXPECT_EQ(gm->GaucheVictory, c.leftWins ? 1 : 0) << "layer " << c.layer;
        EXPECT_EQ(gm->DroiteVictory, c.leftWins ? 0 : 1) << "layer " << c.layer;
    }
}

TEST_F(EndgameTest, APartTouchingGivesTheRoundToTheOtherSide) {
    struct Case {
        int layer;
        bool leftWins;
    };
    for (Case c : {Case{11, true}, Case{8, false}}) {
        gm->GaucheVictory = gm->DroiteVictory = gm->nombreParty = 0;
        ASSERT_TRUE(world->loadSceneNow("duel"));
        floorEnd()->onCollisionEnter(contact(*part("Bras", c.layer), {{0, -7.5f}}));

        EXPECT_EQ(gm->GaucheVictory, c.leftWins ? 1 : 0) << "layer " << c.layer;
        EXPECT_EQ(gm->DroiteVictory, c.leftWins ? 0 : 1) << "layer " << c.layer;
        EXPECT_EQ(gm->nombreParty, 1);
        EXPECT_TRUE(sprite("EndMessage")->enabled());
        Color winner = c.leftWins ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1};
        EXPECT_EQ(sprite("EndMessage")->color, winner) << "the winner's head colour, opaque";
        EXPECT_EQ(frozen("Tete"), RigidbodyConstraints2D::FreezeAll);
        EXPECT_EQ(frozen("Tete (3)"), RigidbodyConstraints2D::FreezeAll);
        // Floor alone received the contact, yet Spikes must lose its collider too: ending a round
        // reaches the other hazard of the scene.
        EXPECT_FALSE(obj("Floor")->get<Collider2D>()->enabled());
        EXPECT_FALSE(obj("Spikes")->get<Collider2D>()->enabled())
            << "no decisive contact anywhere after this";
        EXPECT_TRUE(floorEnd()->STOP);
        EXPECT_EQ(floorEnd()->timeToReset, 200);
    }
}

// Direct calls still get through after the colliders are switched off, so this pins down the guard
// inside the handlers. If the second contact counted, layer 8 would raise DroiteVictory to 1 and
// nombreParty to 2.
TEST_F(EndgameTest, OnlyTheFirstDecisiveContactCounts) {
    GameObject* right = part("Bras", 11);
    GameObject* left = part("Jambe", 8);
    floorEnd()->onCollisionEnter(contact(*right, {{0, 0}}));
    floorEnd()->onCollisionEnter(contact(*left, {{0, 0}}));
    floorEnd()->onTriggerEnter(*left->get<Collider2D>());
    // Reports of the same step reach the other round-end objects after the round is over.
    spikesEnd()->onTriggerEnter(*left->get<Collider2D>());
    spikesEnd()->onCollisionEnter(contact(*left, {{0, 0}}));
    EXPECT_EQ(gm->GaucheVictory, 1);
    EXPECT_EQ(gm->DroiteVictory, 0);
    EXPECT_EQ(gm->nombreParty, 1);
    EXPECT_EQ(spikesEnd()->timeToReset, 1) << "only the instance that ended the round counts down";
}

// Slice Teleportation sits on layer 11, where an ordinary part would lose the round, so the layer
// alone is not enough. Sword1 shares layer 9 with the boot but carries no Boot.
TEST_F(EndgameTest, ThingsThatNeverDecide) {
    GameObject* slice = part("Slice Teleportation", 11);
    GameObject* arena = part("Rock", 10);
    GameObject* leftWeapon = part("Sword1", 9);
    for (GameObject* o : {slice, arena, leftWeapon}) {
        floorEnd()->onCollisionEnter(contact(*o, {{0, 0}}));
        spikesEnd()->onTriggerEnter(*o->get<Collider2D>());
    }
    EXPECT_EQ(gm->nombreParty, 0);
    EXPECT_FALSE(floorEnd()->STOP);
    EXPECT_FALSE(sprite("EndMessage")->enabled());
}

TEST_F(EndgameTest, ARealFallOntoTwoHazardsAtOnceEndsOneRound) {
    GameObject* lava = inactive("Lava");
    lava->transform().setPosition({0, -8, 0});
    lava->add<BoxCollider2D>()->size = {20, 1};
    lava->add<endgame>();
    lava->setActive(true);
    GameObject* right = part("Pied d", 11);
    right->transform().setPosition({0, -6.5f, 0});
    right->get<Rigidbody2D>()->gravityScale = 1;
    right->get<Rigidbody2D>()->velocity = {0, -5};
    // The loop stops at the first counted round. The two further steps give a second report time
    // to be counted if nothing held it back.
    for (int i = 0; i < 50 && gm->nombreParty == 0; ++i) steps(1);
    steps(2);
    EXPECT_EQ(gm->GaucheVictory, 1);
    EXPECT_EQ(gm->nombreParty, 1) << "both are touched in the same step; one decides";
}

TEST_F(EndgameTest, TheSceneReloads198StepsAfterTheRoundEnd) {
    // A Handle turns false once its object is destroyed, so it can still be asked after the
    // reload, when a raw pointer would dangle.
    Handle<GameObject> oldFloor = obj("Floor");
    floorEnd()->onCollisionEnter(contact(*part("Bras", 11), {{0, 0}}));
    steps(197);
    EXPECT_TRUE(oldFloor) << "still the same round";
    steps(1);
    EXPECT_FALSE(oldFloor);
    ASSERT_NE(obj("Floor"), nullptr);
    EXPECT_FALSE(floorEnd()->STOP) << "a fresh round";
    EXPECT_TRUE(obj("Floor")->get<Collider2D>()->enabled());
    EXPECT_EQ(gm->GaucheVictory, 1) << "the counters live in the record, which survives the reload";
    EXPECT_EQ(world->activeScene(), "duel");
}

// Both ghosts are on layer 20, so the layer cannot tell the sides apart; the fighter they hang
// under does. A part of Perso loses for the left side, a part of Perso 2 for the right.
TEST_F(EndgameTest, IntangiblePartsDecideOnlyWhereBombIsSet) {
    GameObject* perso = world->createObject("Perso");
    GameObject* perso2 = world->createObject("Perso 2");
    GameObject* leftGhost = part("Bras", 20, perso);
    GameObject* rightGhost = part("Bras d", 20, perso2);

    floorEnd()->onTriggerEnter(*leftGhost->get<Collider2D>());
    EXPECT_EQ(gm->nombreParty, 0) << "Floor has no Bomb flag";

    world->log().take();
    spikesEnd()->onTriggerEnter(*leftGhost->get<Collider2D>());
    EXPECT_EQ(gm->DroiteVictory, 1) << "an intangible part of Perso gives the right side the round";
    spikesEnd()->onTriggerEnter(*rightGhost->get<Collider2D>());
    EXPECT_EQ(gm->GaucheVictory, 0) << "the round is already over";
    int bombLines = 0;
    for (auto& l : world->log().take()) bombLines += l.text == "bomb coll";
    EXPECT_EQ(bombLines, 2) << "every trigger entry is logged, also after the round ended";
}

class RatingPromptTest : public RoundTest {
  protected:
    bool promptShown() {
        return sprite("Rate")->enabled() && obj("Yes")->get<Collider2D>()->enabled() &&
               obj("No")->get<Collider2D>()->enabled();
    }
    // Lookup by name passes over inactive objects, so null means switched off. A test that follows
    // a stick's return takes its Handle beforehand.
    bool joysticksHidden() { return !obj("Left Joystick") && !obj("Right Joystick"); }
    Vec2 screenOf(const char* name) {
        GameObject* o = world->findPath(name);
        return Camera::main(*world)->worldToScreenPoint(o->transform().position()).xy();
    }
};

TEST_F(RatingPromptTest, ShownOnALeftWinFromTheSeventhRound) {
    struct Case {
        int roundsBefore;
        // Layer of the part that touches the floor, which is on the losing side: 11 makes the left
        // side win, 8 the right.
        int winnerLayer;
        int hasRated;  // -1: never stored
        bool shown;
    };
    // The round being ended counts itself: 6 before makes 7 and the prompt shows, 5 makes 6 and it
    // does not. A stored 0 behaves like no answer, while a stored 1 keeps the prompt away.
    for (Case c : {Case{6, 11, -1, true}, Case{5, 11, -1, false}, Case{6, 8, -1, false}, Case{9, 11, 0, true},
                   Case{6, 11, 1, false}}) {
        world->setPrefs(nullptr);
        auto prefs = Preferences::inMemory([](const std::string&) {});
        if (c.hasRated >= 0) prefs.setInt("hasRated", c.hasRated);
        world->setPrefs(&prefs);
        ASSERT_TRUE(world->loadSceneNow("duel"));
        gm->nombreParty = c.roundsBefore;
        floorEnd()->onCollisionEnter(contact(*part("Bras", c.winnerLayer), {{0, 0}}));
        EXPECT_EQ(promptShown(), c.shown) << "rounds " << c.roundsBefore << " layer " << c.winnerLayer;
        EXPECT_EQ(joysticksHidden(), c.shown);
        // prefs is local to this pass and the world was given its address, so the world must let
        // go before prefs is destroyed.
        world->setPrefs(nullptr);
    }
}

TEST_F(RatingPromptTest, AWinThroughAnIntangiblePartNeedsTwentyRounds) {
    GameObject* perso2 = world->createObject("Perso 2");
    // The first win makes 19, one short. The reload does not reset the record, so the next win
    // makes 20.
    gm->nombreParty = 18;
    spikesEnd()->onTriggerEnter(*part("Bras d", 20, perso2)->get<Collider2D>());
    EXPECT_EQ(gm->GaucheVictory, 1);
    EXPECT_FALSE(promptShown());

    ASSERT_TRUE(world->loadSceneNow("duel"));
    perso2 = world->createObject("Perso 2");
    spikesEnd()->onTriggerEnter(*part("Bras d", 20, perso2)->get<Collider2D>());
    EXPECT_EQ(gm->nombreParty, 20);
    EXPECT_TRUE(promptShown());
}

TEST_F(RatingPromptTest, AnsweringNoGivesTheSticksBackAndStopsLaterPrompts) {
    gm->nombreParty = 6;
    Handle<GameObject> leftStick = obj("Left Joystick");
    floorEnd()->onCollisionEnter(contact(*part("Bras", 11), {{0, 0}}));
    ASSERT_TRUE(promptShown());

    // A tap on nothing does nothing; then a real touch on "No", read by the round-end countdown.
    floorEnd()->checkTouch(Vec3(screenOf("Tete")));
    EXPECT_TRUE(promptShown());
    auto& input = world->service<Input>();
    Vec2 no = screenOf("No");
    input.injectTouch(1, TouchPhase::Began, no);
    steps(1);
    input.injectTouch(1, TouchPhase::Ended, no);
    steps(1);
    EXPECT_FALSE(sprite("Rate")->enabled());
    EXPECT_FALSE(obj("Yes")->get<Collider2D>()->enabled());
    EXPECT_TRUE(leftStick->activeSelf());
    EXPECT_EQ(world->prefs().getInt("hasRated", 0), 1);

    // This round is the eighth, so the count would allow a prompt; the stored answer holds it
    // back.
    ASSERT_TRUE(world->loadSceneNow("duel"));
    floorEnd()->onCollisionEnter(contact(*part("Bras", 11), {{0, 0}}));
    EXPECT_FALSE(promptShown()) << "answered once, never asked again";
}

TEST_F(RatingPromptTest, AnsweringYesOpensTheStoreAndLeavesThePromptUp) {
    gm->nombreParty = 6;
    floorEnd()->onCollisionEnter(contact(*part("Bras", 11), {{0, 0}}));
    floorEnd()->checkTouch(Vec3(screenOf("Yes")));
    EXPECT_EQ(world->prefs().getInt("hasRated", 0), 1);
    EXPECT_EQ(world->service<PlatformInfo>().lastOpenedLink(),
              "market://details?id=" + world->project().applicationId);
    EXPECT_TRUE(promptShown()) << "stays on screen until the reload";
}

TEST_F(RatingPromptTest, TheArenaUnderThePromptDoesNotHideItsButtons) {
    for (const char* button : {"Yes", "No"}) {
        ASSERT_TRUE(world->loadSceneNow("duel"));
        world->setPrefs(nullptr);
        // Fresh preferences for each button: the answer stored for Yes would otherwise keep the
        // prompt away in the pass for No.
        auto prefs = Preferences::inMemory([](const std::string&) {});
        world->setPrefs(&prefs);
        // The arena's ground, switched on long before the prompt's buttons.
        GameObject* ground = world->createObject("Ground");
        ground->transform().setPosition(obj(button)->transform().position());
        // The 40 by 40 box is centred on the button, so the touched point lies inside both
        // colliders and the pick has to come out as the button.
        ground->add<BoxCollider2D>()->size = {40, 40};
        gm->nombreParty = 6;
        floorEnd()->onCollisionEnter(contact(*part("Bras", 11), {{0, 0}}));
        ASSERT_TRUE(promptShown());
        floorEnd()->checkTouch(Vec3(screenOf(button)));
        EXPECT_EQ(world->prefs().getInt("hasRated", 0), 1) << button;
        world->setPrefs(nullptr);
    }
}

TEST_F(EndgameTest, EveryThirdRoundEndShowsAnInterstitial) {
    // Round ends by contact and by an empty bar alike count towards the limit.
    std::vector<int> shownAfter;
    // Odd rounds end by contact, even ones by emptying the left bar. If contacts alone counted,
    // the third would come in round 5 and the list would read 0, 0, 0, 0, 1, 1.
    for (int round = 1; round <= 6; ++round) {
        if (round % 2)
            floorEnd()->onCollisionEnter(contact(*part("Bras", 11), {{0, 0}}));
        else
            bar("BarreGauche")->Hp = 0;
        steps(200);  // to the next round
        shownAfter.push_back(ads->num);
    }
    EXPECT_EQ(shownAfter, (std::vector<int>{0, 0, 1, 1, 1, 2}));
    EXPECT_EQ(gm->GaucheVictory + gm->DroiteVictory, 6);
}

}  // namespace
}  // namespace rc::test
