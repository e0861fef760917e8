// The end of a survival run on its health bars: the end-of-run screen, the best score, the
// continues, the resume after a rewarded advert, two-player runs, and the buttons.
#include "combat/combat_fixture.h"
#include "match/barre.h"
#include "platform/input/input.h"
#include "platform/prefs/preferences.h"
#include "platform/render/camera.h"
#include "platform/render/text_label.h"
#include "survival/SurvivorMapGeneration.h"

namespace rc::test {
namespace {

// Starts each test inside a loaded survival scene. The record and the advert controller are made
// once and kept through reloads, while load() replaces the scene, so a barre or generator pointer
// taken before it must be looked up again.
class SurvivalRunTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        useContent(sourcePath("tests/match/content"));
        gm = addGameManager();
        gm->Survival = true;
        GameObject* adsObject = inactive("AdsManager");
        ads = adsObject->add<AdsManager>();
        ads->isTest = true;  // a video is always ready
        adsObject->setActive(true);
        // The controller becomes AdsManager::adcontrol only once stepped, so this comes before the
        // scene is loaded.
        steps(1);
        ASSERT_TRUE(AdsManager::adcontrol);
        load();
    }
    void load() { ASSERT_TRUE(world->loadSceneNow("survival")) << world->loadError()->text(); }

    barre* bar(const char* name) { return world->findPath(std::string("HUD/") + name)->get<barre>(); }
    std::string text(const char* name) { return world->find(name)->get<TextLabel>()->text; }
    // The path lookup has to reach hidden objects too, as tests expect false here and would
    // otherwise follow a null pointer.
    bool shown(const char* name) { return world->findPath(std::string("HUD/") + name)->activeSelf(); }
    int frozen(const char* path) { return world->findPath(path)->get<Rigidbody2D>()->constraints; }
    SurvivorMapGeneration* generator() { return world->find("Generateur")->get<SurvivorMapGeneration>(); }
    float best() { return world->prefs().getFloat("HighScore", 0); }
    Vec2 screenOf(const char* path) {
        return Camera::main(*world)->worldToScreenPoint(world->findPath(path)->transform().position()).xy();
    }
    // Press and release fall on separate steps, so that a button sees first the one, then the
    // other.
    void tap(Vec2 at) {
        auto& input = world->service<Input>();
        input.injectTouch(1, TouchPhase::Began, at);
        steps(1);
        input.injectTouch(1, TouchPhase::Ended, at);
        steps(1);
    }
    // The random numbers one unlock draw uses, taken from a copy of the source.
    static void oneDraw(Random& r) {
        // The upper bound is left out, so one draw in five goes on to take a second number, 1 to
        // 25; the copy must branch likewise to stay in step with the world's source.
        if (r.range(0, 5) == 1) r.range(1, 26);
    }

    GameManager* gm = nullptr;
    AdsManager* ads = nullptr;
};

TEST_F(SurvivalRunTest, TheEndScreenShowsTheRecordAndTheBestIsReplacedOnlyWhenBeaten) {
    struct Case {
        float stored, best;
        const char* bestText;
    };
    // Each run scores 12.6: it beats 0 and is stored, falls short of 20 and is not, and by
    // equalling 12.6 leaves the best unchanged.
    for (Case c : {Case{0, 12.6f, "Best Score : 12.6"}, Case{20, 20, "Best Score : 20"},
                   Case{12.6f, 12.6f, "Best Score : 12.6"}}) {
        world->prefs().setFloat("HighScore", c.stored);
        load();
        barre* b = bar("Vie");
        b->TimeRecord = 12.6f;
        steps(1);
        EXPECT_EQ(text("Score"), "13") << "the running label, rounded";
        b->Hp = 0;
        steps(1);
        EXPECT_EQ(text("Text Score"), "Score : 12.6");
        EXPECT_FLOAT_EQ(best(), c.best) << "stored " << c.stored;
        EXPECT_EQ(text("Best Text Score"), c.bestText);
        EXPECT_EQ(text("Meilleur"), c.bestText) << "the run's own label follows a new record";
        // Hidden by alpha alone: the object stays findable, and a resumed run shows it again at
        // alpha 1.
        EXPECT_FLOAT_EQ(world->find("Score")->get<TextLabel>()->color.a, 0) << "the running label hides";
        EXPECT_TRUE(b->STOP);
        EXPECT_EQ(b->timeToReset, 0) << "no automatic reload";
        EXPECT_TRUE(shown("Replay Survival"));
        EXPECT_FALSE(world->find("Ennemi")) << "the efface objects go";
        EXPECT_EQ(frozen("Perso/Corps"), RigidbodyConstraints2D::FreezeAll);
        EXPECT_EQ(frozen("Perso/Tete"), RigidbodyConstraints2D::FreezeAll);
    }
    world->prefs().setFloat("HighScore", 7.5f);
    load();
    EXPECT_EQ(text("Meilleur"), "Best Score : 7.5") << "shown from the start of the run";
}

TEST_F(SurvivalRunTest, AContinueIsOfferedOnlyWhileOneIsLeftAndAVideoIsReady) {
    struct Case {
        int continues;
        bool videoReady;
        bool offered;
        int left;
    };
    for (Case c : {Case{1, true, true, 0}, Case{0, true, false, 0}, Case{1, false, false, 1},
                   Case{2, true, true, 1}}) {
        ads->isTest = c.videoReady;
        load();
        // Set after load(), which makes a new generator with the scene's own count.
        generator()->NumberReset = c.continues;
        bar("Vie")->Hp = 0;
        steps(1);
        EXPECT_TRUE(shown("Replay Survival"));
        EXPECT_EQ(shown("Watch Video"), c.offered) << c.continues << " continues, video " << c.videoReady;
        // The continue is spent when the offer appears, not when an advert is watched: 2 becomes 1
        // at once, while 1 stays 1 with no video.
        EXPECT_EQ(generator()->NumberReset, c.left);
    }
}

TEST_F(SurvivalRunTest, ACompletedRewardedAdvertResumesTheRunWithTheScoreKept) {
    barre* one = bar("Vie");
    barre* two = bar("Vie 2");
    one->TimeRecord = 4;
    // Low but not empty, so the refill to 1 proves that the reward also reaches a bar that did not
    // end the run.
    two->Hp = 0.4f;
    one->Hp = 0;
    steps(1);
    ASSERT_TRUE(shown("Watch Video"));

    ads->GetReward();
    steps(1);
    EXPECT_FLOAT_EQ(one->Hp, 1);
    EXPECT_FLOAT_EQ(two->Hp, 1) << "every bar is refilled";
    EXPECT_FALSE(one->STOP);
    EXPECT_FLOAT_EQ(one->TimeRecord, 4);
    EXPECT_EQ(text("Score"), "4");
    EXPECT_FLOAT_EQ(world->find("Score")->get<TextLabel>()->color.a, 1);
    EXPECT_EQ(text("Text Score"), "");
    EXPECT_EQ(text("Best Text Score"), "");
    EXPECT_FALSE(shown("Watch Video"));
    EXPECT_FALSE(shown("Replay Survival"));
    EXPECT_EQ(frozen("Perso/Corps"), RigidbodyConstraints2D::None);

    one->TimeRecord = 6;
    one->Hp = 0;
    steps(1);
    EXPECT_EQ(text("Text Score"), "Score : 6") << "the run goes on and ends again";
    EXPECT_FALSE(shown("Watch Video")) << "its one continue is spent";
}

TEST_F(SurvivalRunTest, ATwoPlayerRunEndsOnceWithTheTeamsScore) {
    gm->TwoPlayerSurvival = true;
    for (bool secondFirst : {true, false}) {
        load();
        // Two, so that a second ending would show: it would take the count down to 0 instead of 1.
        generator()->NumberReset = 2;
        barre* one = bar("Vie");
        barre* two = bar("Vie 2");
        one->TimeRecord = 5;
        two->TimeRecord = 2;
        (secondFirst ? two : one)->Hp = 0;
        // A copy, taken before the step and moved on by one draw; if the world's source then
        // yields the same next number, the step drew exactly once.
        Random expected = world->random();
        oneDraw(expected);
        steps(1);
        // The world's source is copied here too, so that looking at its next number does not use
        // it up.
        EXPECT_EQ(expected.next(), Random(world->random()).next()) << "one unlock draw";
        EXPECT_EQ(text("Text Score"), "Score : 7");
        EXPECT_EQ(generator()->NumberReset, 1) << "one continue";
        EXPECT_EQ(frozen("Perso 2/Tete (3)"), RigidbodyConstraints2D::FreezeAll);

        // The partner goes down too while the screen is up: the run has already ended.
        (secondFirst ? one : two)->Hp = 0;
        Random before = world->random();
        steps(1);
        EXPECT_EQ(before.next(), world->random().next()) << "no second draw";
        EXPECT_EQ(generator()->NumberReset, 1);
        EXPECT_EQ(text("Text Score"), "Score : 7");
    }
}

TEST_F(SurvivalRunTest, TheButtonsAnswerTapsAndTheKeyboard) {
    bar("Vie")->Hp = 0;
    steps(1);
    // A reloaded scene has a HUD of the same name, so only a handle, which turns false once its
    // object is destroyed, tells the two apart.
    Handle<GameObject> hud = world->find("HUD");
    tap(screenOf("Perso/Tete"));  // not a button
    EXPECT_TRUE(hud);
    tap(screenOf("HUD/Replay Survival"));
    EXPECT_FALSE(hud) << "replayed: the scene was loaded again";
    EXPECT_EQ(world->activeScene(), "survival");

    bar("Vie")->Hp = 0;
    steps(1);
    hud = world->find("HUD");
    world->service<Input>().setKey(Key::Enter, true);
    steps(2);
    EXPECT_FALSE(hud) << "Enter replays";
}

TEST_F(SurvivalRunTest, ARewardAfterManyReloadsReachesOnlyTheLiveBars) {
    // RewardedAdCompleted is static and outlives the scenes. Counted with one scene loaded, it
    // must come back to the same number, since a bar left on the list would raise it at each
    // reload.
    const size_t listeners = AdsManager::RewardedAdCompleted.handlerCount();
    for (int i = 0; i < 20; ++i) {
        load();
        steps(1);
    }
    EXPECT_EQ(AdsManager::RewardedAdCompleted.handlerCount(), listeners) << "old bars stopped listening";
    bar("Vie")->Hp = 0;
    steps(1);
    ads->GetReward();
    steps(1);
    EXPECT_FLOAT_EQ(bar("Vie")->Hp, 1);
}

}  // namespace
}  // namespace rc::test
