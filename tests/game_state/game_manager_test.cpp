/*
 * Takes the manager through creation, scene loads and single steps and reads its public fields in
 * between. record() makes a manager and runs its creation steps before it returns; the optional
 * callback fills fields those steps need, such as home and screen. GameManager::instance holds the
 * first manager and outlives scene loads, so changes made to it carry over from one scene to the
 * next. Table tests call SetUp and TearDown themselves to give each row a new world.
 */
#include <gmock/gmock.h>

#include "game_state/menu_fixture.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider2d.h"
#include "platform/prefs/preferences.h"
#include "platform/render/canvas.h"
#include "platform/render/text_label.h"
#include "platform/services/platform_info.h"

namespace rc::test {
namespace {

class GameManagerTest : public MenuTest {};

TEST_F(GameManagerTest, FirstLaunchHasTheDefaults) {
    GameManager& gm = record();
    EXPECT_EQ(gm.SkinNumber, 1);
    EXPECT_EQ(gm.ScoreSurvival, 0);
    EXPECT_EQ(gm.map, 21);
    EXPECT_TRUE(gm.ResetMenuScreen);
    EXPECT_FALSE(gm.isRate);
    EXPECT_FALSE(gm.isEditor);
    EXPECT_EQ(GameManager::instance.get(), &gm);
}

// The first two fields are what the preferences hold, empty meaning the key is absent; mask and
// score are what SkinNumber and ScoreSurvival must be after creation.
struct StoredStart {
    std::optional<int> skin;
    std::optional<float> highScore;
    int mask;
    float score;
};

// The grant needs a mask of 1, whether stored, absent or rejected, and a high score above 5. Thus
// 1 with 5.5 becomes 8380417, 1 with 5.0 stays 1, and 3 with 9.0 stays 3 with a score of 0. A
// stored 2 lacks bit 0 and falls back to 1.
TEST_F(GameManagerTest, StoredMaskAndTheSurvivalVeteranGrant) {
    for (const StoredStart& c : {
             StoredStart{1, 5.5f, 8380417, 5.5f},  // granted in memory only
             StoredStart{1, 5.0f, 1, 5.0f},        // "greater than" five
             StoredStart{std::nullopt, 9.0f, 8380417, 9.0f},
             StoredStart{3, 9.0f, 3, 0},  // any other mask: the score is not even read
             StoredStart{1 | (1 << 7), std::nullopt, 129, 0},
             // Impossible masks count as absent, so unlocks can grow from the first accessory again.
             StoredStart{-1, 9.0f, 8380417, 9.0f},
             StoredStart{2, std::nullopt, 1, 0},
             StoredStart{0, std::nullopt, 1, 0},
         }) {
        // The framework has already called SetUp once and calls TearDown again after the loop, so
        // the fixture must allow SetUp over a live world and a repeated TearDown.
        SetUp();
        if (c.skin) world->prefs().setInt("skin", *c.skin);
        if (c.highScore) world->prefs().setFloat("HighScore", *c.highScore);
        GameManager& gm = record();
        EXPECT_EQ(gm.SkinNumber, c.mask) << c.skin.value_or(-1) << " / " << c.highScore.value_or(-1);
        EXPECT_EQ(gm.ScoreSurvival, c.score);
        EXPECT_EQ(world->prefs().getInt("skin", 1), c.skin.value_or(1)) << "the grant is not stored at start";
        TearDown();
    }
}

TEST_F(GameManagerTest, CreationHidesHomeAndPointsTheCanvasAtTheMainCamera) {
    GameObject* cam = camera();
    GameObject* home = sprite("Home button");
    GameObject* canvasObject = make("Screen");
    auto* canvas = canvasObject->add<Canvas>();
    // Set through the callback, because by the time record() returns the creation steps have
    // already used both fields.
    GameManager& gm = record([&](GameManager& g) {
        g.home = home;
        g.screen = canvas;
    });
    EXPECT_FALSE(home->activeSelf());
    EXPECT_EQ(gm.CameNewScene.get(), cam->get<Camera>());
    EXPECT_EQ(canvas->worldCamera.get(), cam->get<Camera>());
}

TEST_F(GameManagerTest, ALaterCopyDestroysItselfAndTheFirstKeepsItsChoices) {
    world->service<PlatformInfo>().overrideLanguage("German");
    GameObject* gdp = sprite("Gdp", nullptr, false);
    GameManager& first = record();
    first.weaponB = 7;
    first.map = 4;
    gdp->setActive(false);  // the first record asked; see that the copy does not ask again

    GameObject* copyHome = sprite("Home copy");
    GameManager& copy = record([&](GameManager& g) { g.home = copyHome; });
    // A handle rather than a pointer, because the object is gone after the next step and the
    // handle then tests false.
    Handle<GameObject> copyObject = &copy.gameObject();
    EXPECT_FALSE(copyHome->activeSelf()) << "the copy still runs the creation steps on itself";
    EXPECT_FALSE(gdp->activeSelf()) << "only the first record runs the consent check";
    steps(1);
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(GameManager::instance.get(), &first);
    EXPECT_EQ(world->find("GameManager"), &first.gameObject());
    EXPECT_EQ(first.weaponB, 7);
    EXPECT_EQ(first.map, 4);
}

TEST_F(GameManagerTest, ReturningToTheHomeSceneKeepsTheRecordOfTheFirstVisit) {
    useMenuContent();
    ASSERT_TRUE(world->loadSceneNow("Menu"));
    GameManager* gm = GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->weaponB, 3) << "editor value from the scene";
    gm->weaponB = 12;
    // From 2 a single step brings the count to 1, which is when the fight loads.
    gm->TransitionTimerFight = 2;
    steps(1);
    EXPECT_EQ(world->activeScene(), "duel");
    gm->TransitionTimerHome = 2;
    // One step loads the home scene with its own manager; the spare step gives that duplicate time
    // to destroy itself.
    steps(2);
    EXPECT_EQ(world->activeScene(), "Menu");
    EXPECT_EQ(GameManager::instance.get(), gm);
    EXPECT_EQ(gm->weaponB, 12);
    int records = 0;
    for (auto* r : world->findAll<GameManager>(true)) records += r->gameObject().isPendingDestroy() ? 0 : 1;
    EXPECT_EQ(records, 1);
}

// ---------------------------------------------------------------- per-step logic

struct TimerCase {
    bool home;
    int start;
    int loadStep;  // 0: never
};

// A count of 10 stands at 1 after nine steps and loads then, the tenth step only taking it to 0. A
// start of 1 drops straight to 0 without a load, and 0 stays at 0 as the idle state.
TEST_F(GameManagerTest, CountdownsLoadTheirSceneOnTheStepBeforeZero) {
    for (const TimerCase& c : {TimerCase{true, 10, 9}, TimerCase{true, 2, 1}, TimerCase{true, 1, 0},
                               TimerCase{false, 30, 29}, TimerCase{false, 2, 1}, TimerCase{false, 0, 0}}) {
        SetUp();
        useMenuContent();
        world->loadSceneNow(c.home ? "duel" : "Menu");
        GameManager* gm = GameManager::instance.get();
        if (!gm) gm = &record();
        const std::string to = c.home ? "Menu" : "duel";
        (c.home ? gm->TransitionTimerHome : gm->TransitionTimerFight) = c.start;
        int loadedAt = 0;
        // Forty steps outlast the longest count, 30, so the final check sees the timer at rest.
        for (int step = 1; step <= 40; ++step) {
            steps(1);
            if (world->activeScene() == to && !loadedAt) loadedAt = step;
        }
        EXPECT_EQ(loadedAt, c.loadStep) << (c.home ? "home " : "fight ") << c.start;
        EXPECT_EQ(c.home ? gm->TransitionTimerHome : gm->TransitionTimerFight, c.start >= 1 ? 0 : c.start);
        TearDown();
    }
}

TEST_F(GameManagerTest, LoadingTheFightResetsTheCountersButAReloadByNameDoesNot) {
    useMenuContent();
    world->loadSceneNow("Menu");
    GameManager& gm = *GameManager::instance;
    gm.nombreParty = 4;
    gm.GaucheVictory = 3;
    gm.DroiteVictory = 2;
    gm.TransitionTimerFight = 30;
    steps(28);
    EXPECT_EQ(gm.GaucheVictory, 3);
    steps(1);
    EXPECT_EQ(world->activeScene(), "duel");
    EXPECT_EQ(gm.nombreParty, 0);
    EXPECT_EQ(gm.GaucheVictory, 0);
    EXPECT_EQ(gm.DroiteVictory, 0);

    gm.GaucheVictory = 1;
    world->loadScene("duel");  // the next round
    // The first of these steps also takes the fight countdown from 1 to 0, which must not clear
    // the victory count a second time.
    steps(2);
    EXPECT_EQ(gm.GaucheVictory, 1);
    EXPECT_NE(gm.CameNewScene.get(), nullptr) << "the new scene's camera is picked up";
}

TEST_F(GameManagerTest, AnOpenRatingPopupFreezesTheWholeStep) {
    camera();
    GameManager& gm = record();
    gm.TransitionTimerHome = 5;
    gm.ActiveAd = true;
    gm.Changeweapon = true;
    gm.isRate = true;
    // The three fields set above are ones that a normal step changes, so finding them untouched
    // shows that the step was skipped.
    steps(3);
    EXPECT_EQ(gm.TransitionTimerHome, 5);
    EXPECT_TRUE(gm.ActiveAd);
    EXPECT_TRUE(gm.Changeweapon);
    gm.isRate = false;
    steps(1);
    EXPECT_EQ(gm.TransitionTimerHome, 4);
    EXPECT_FALSE(gm.ActiveAd) << "raised for at most the rest of a step";
    EXPECT_FALSE(gm.Changeweapon);
}

TEST_F(GameManagerTest, TheTitleScreenKeepsARefreshRequestAndTheCustomisationScreenServesItOnce) {
    useMenuContent();
    world->loadSceneNow("Menu");
    GameManager& gm = *GameManager::instance;
    // It is not assigned to a manager field, so the refresh has to find it by name.
    GameObject* caption = make("Text B weapon");
    caption->add<TextLabel>();
    gm.ResetMenuScreen = false;
    steps(1);
    EXPECT_TRUE(gm.ResetMenuScreen) << "title screen";
    EXPECT_EQ(caption->get<TextLabel>()->text, "");

    gm.CharCustomize = true;
    steps(1);
    EXPECT_FALSE(gm.ResetMenuScreen);
    EXPECT_EQ(caption->get<TextLabel>()->text, "Grapnel") << "weaponB 3 from the scene";
    // A marker text: had the refresh run again, it would put the weapon name back.
    caption->get<TextLabel>()->text = "drawn over";
    steps(1);
    EXPECT_EQ(caption->get<TextLabel>()->text, "drawn over") << "no request, no refresh";
}

TEST_F(GameManagerTest, TouchesThatBeginOverAColliderPressItsButton) {
    GameObject* cam = camera();
    cam->transform().setPosition({0, 0, -10});
    GameObject* button = sprite("Outline Bleu");
    button->add<BoxCollider2D>()->size = {2, 2};
    GameManager& gm = record();
    steps(1);
    Input& input = world->service<Input>();
    // The camera shows 10 units over 720 pixels: the button spans 72 pixels around the centre.
    input.injectTouch(0, TouchPhase::Began, {640, 360});
    steps(1);
    EXPECT_TRUE(gm.Outline1);
    // The checks from here on count on a press flipping Outline1, so an unwanted second press
    // would show as false.
    input.injectTouch(0, TouchPhase::Moved, {642, 360});
    steps(1);
    EXPECT_TRUE(gm.Outline1) << "only a touch that begins presses";
    input.injectTouch(0, TouchPhase::Ended, {642, 360});
    input.injectTouch(1, TouchPhase::Began, {100, 100});
    steps(2);
    EXPECT_TRUE(gm.Outline1) << "nothing under that finger";
    gm.isRate = true;
    input.injectTouch(2, TouchPhase::Began, {640, 360});
    steps(1);
    EXPECT_TRUE(gm.Outline1) << "the rating popup takes the touches";
}

}  // namespace
}  // namespace rc::test
