/*
 * Presses menu buttons by handing objects to GameManager::touched and checks the fields, panels,
 * sounds and log lines that result. A button is recognised by the touched object's name or tag,
 * and the manager looks up panels in the world, so each test builds those it wants to see changed.
 * A press takes effect at once without a simulation step, so a countdown still shows the number
 * the button gave it. gm() makes a manager on first use; a test that needs fields set before
 * creation calls record() first.
 */
#include <gmock/gmock.h>

#include <functional>

#include "game_state/MenuType.h"
#include "game_state/SkinBleu.h"
#include "game_state/SkinRouge.h"
#include "game_state/TransisionScene.h"
#include "game_state/menu_fixture.h"
#include "game_state/skin.h"
#include "game_state/skip.h"
#include "game_state/transitionInScene.h"
#include "match/built_weapons.h"
#include "platform/render/text_label.h"
#include "platform/services/ad_services.h"

namespace rc::test {
namespace {

// Read from the built list so that the wrap rows follow it as it grows. The rows also rely on the
// list starting at 1: WeaponRed+ from 0 must give 1, and WeaponRed- from 1 must give 0.
constexpr int kLastBuilt = rc::weapon_index::kBuilt.back();
constexpr int kSecondBuilt = rc::weapon_index::kBuilt[1];

class MenuButtonsTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        camera();
    }
    // A touch on an object with that name (and tag).
    void tap(const std::string& name, const std::string& tag = "Untagged") {
        GameObject* o = make(name);
        o->tag = tag;
        gm().touched(*o);
        world->destroy(o);
        // Flushed at once, since a destroyed object would otherwise linger and could be found
        // under its button name by the next press.
        world->flushDestroys();
    }
    void tapTag(const std::string& tag) { tap("button", tag); }
    GameManager& gm() {
        if (!GameManager::instance) record();
        return *GameManager::instance;
    }
    GameObject* panel(const std::string& name, bool active) {
        GameObject* p = make(name, nullptr, active);
        p->add<MenuType>();
        return p;
    }
};

// One press of button with the field at from must leave it at to. The field is a function, not a
// pointer, because each row gets a new manager.
struct Wrap {
    const char* button;
    std::function<int&(GameManager&)> field;
    int from, to;
};

TEST_F(MenuButtonsTest, StepButtonsWrapAroundTheirRanges) {
    // The int& return type is needed: without it the lambda would return a copy, which cannot bind
    // to the reference that Wrap::field yields.
    auto ai = [](GameManager& g) -> int& { return g.AiLevel; };
    auto arena = [](GameManager& g) -> int& { return g.map; };
    auto accB = [](GameManager& g) -> int& { return g.AccesorieB; };
    auto accR = [](GameManager& g) -> int& { return g.AccesorieR; };
    auto wB = [](GameManager& g) -> int& { return g.weaponB; };
    auto wR = [](GameManager& g) -> int& { return g.weaponR; };
    auto skB = [](GameManager& g) -> int& { return g.player1Skin; };
    auto skR = [](GameManager& g) -> int& { return g.player2Skin; };
    for (const Wrap& c : {
             // AI levels run from 1 to 9, so 9 and the out-of-range 12 both lead to 1. Arenas
             // cover 0 to 31, accessories 0 to 28 and skins 0 to 14, and a step past one end comes
             // out at the other; a skin of 20 counts as past the end and gives 0.
             Wrap{"AiLevel", ai, 9, 1},
             Wrap{"AiLevel", ai, 0, 1},
             Wrap{"AiLevel", ai, 4, 5},
             Wrap{"AiLevel", ai, 12, 1},
             Wrap{"map+", arena, 31, 0},
             Wrap{"map+", arena, 21, 22},
             Wrap{"map+", arena, 30, 31},
             Wrap{"map-", arena, 31, 30},
             Wrap{"map-", arena, 0, 31},
             Wrap{"map-", arena, 22, 21},
             Wrap{"accessB+", accB, 28, 0},
             Wrap{"accessB-", accB, 0, 28},
             Wrap{"accessR+", accR, 27, 28},
             Wrap{"accessR-", accR, 0, 28},
             // The weapon arrows pass only Random (0) and the weapons that exist.
             Wrap{"WeaponBlue+", wB, 30, 0},
             Wrap{"WeaponBlue-", wB, 0, kLastBuilt},
             Wrap{"WeaponRed+", wR, 0, 1},
             Wrap{"WeaponRed+", wR, kLastBuilt, 0},
             Wrap{"WeaponRed-", wR, 1, 0},
             Wrap{"WeaponBlue+", wB, 1, kSecondBuilt},
             Wrap{"skinB+", skB, 14, 0},
             Wrap{"skinB-", skB, 0, 14},
             Wrap{"skinY+", skR, 14, 0},
             Wrap{"skinY-", skR, 0, 14},
             Wrap{"skinB+", skB, 20, 0},
         }) {
        SetUp();
        c.field(gm()) = c.from;
        gm().ResetMenuScreen = false;
        tap(c.button);
        EXPECT_EQ(c.field(gm()), c.to) << c.button << " from " << c.from;
        EXPECT_TRUE(gm().ResetMenuScreen) << c.button;
        TearDown();
    }
}

TEST_F(MenuButtonsTest, ArenaButtonsDoNothingInSurvival) {
    gm().Survival = true;
    gm().map = 5;
    gm().ResetMenuScreen = false;
    tap("map+");
    tap("map-");
    // A plus and a minus that both worked would also end at 5, so the flag and sound checks below
    // are what show that the presses were ignored.
    EXPECT_EQ(gm().map, 5);
    EXPECT_FALSE(gm().ResetMenuScreen);
    EXPECT_EQ(soundsStarted(), 0);
}

TEST_F(MenuButtonsTest, ButtonsClickAtTheirOwnVolumes) {
    for (auto [button, volume] : std::vector<std::pair<const char*, float>>{{"WeaponBlue-", 0.4f},
                                                                            {"WeaponBlue+", 0.2f},
                                                                            {"WeaponRed-", 0.2f},
                                                                            {"WeaponRed+", 0.4f},
                                                                            {"AiLevel", 1.0f},
                                                                            {"Outline Rouge", 0.2f},
                                                                            {"skinY-", 0.2f}}) {
        tap(button);
        EXPECT_FLOAT_EQ(lastSoundGain(), volume) << button;
    }
}

TEST_F(MenuButtonsTest, WeaponButtonsHideTheCaptionUntilTheRefresh) {
    GameObject* caption = make("Text B weapon");
    auto* label = caption->add<TextLabel>();
    gm().WeaponBlueText = label;
    tap("WeaponBlue+");
    EXPECT_EQ(label->color, Color::clear());
    EXPECT_EQ(label->fontSize, 29);
    EXPECT_TRUE(gm().Changeweapon);
}

TEST_F(MenuButtonsTest, BodyColourButtonsPaintThePreviewFromThePalette) {
    GameObject* figure = sprite("Stick Bleu");
    gm().Skin1 = figure;
    gm().player1Skin = 5;
    // The press first moves the skin from 5 to 6 and then looks up the colour, so the preview
    // shows the new choice, not the old one.
    tap("skinB+");
    EXPECT_EQ(gm().skinColor, Color(0, 0, 0, 1)) << "palette 6 is black";
    EXPECT_EQ(figure->get<SpriteRenderer>()->color, gm().skinColor);
    EXPECT_THAT(logTexts(), ::testing::Contains("skin bleu"));
    // The press goes from 1 down to 0, whose colour is white. No second figure is assigned, so the
    // colour has to be set without a preview to paint.
    gm().player2Skin = 1;
    tap("skinY-");
    EXPECT_EQ(gm().skinColor2, Color(1, 1, 1, 1));
    EXPECT_THAT(logTexts(), ::testing::ElementsAre("WHITE"));
}

// Each heart sets a fixed state, Coeur2 on and Coeur1 off, rather than flipping it. Vie On starts
// inactive, so the lookup has to reach inactive objects too.
TEST_F(MenuButtonsTest, HealthBarHeartsToggleTheIndicatorsOutsideSurvivalOnly) {
    GameObject* on = sprite("Vie On", nullptr, false);
    GameObject* off = sprite("Vie Off");
    tap("Coeur2");
    EXPECT_TRUE(gm().HealthBar);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    tap("Coeur1");
    EXPECT_FALSE(gm().HealthBar);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    gm().Survival = true;
    gm().ResetMenuScreen = false;
    // Discards the sounds counted so far, so the zero below is about the next press alone.
    soundsStarted();
    tap("Coeur1");
    EXPECT_FALSE(gm().HealthBar);
    EXPECT_TRUE(gm().ResetMenuScreen) << "in survival the heart only asks for a refresh";
    EXPECT_EQ(soundsStarted(), 0);
}

TEST_F(MenuButtonsTest, AiLevelButtonWritesTheRightPanelCaption) {
    GameObject* title = make("Text Player2");
    auto* label = title->add<TextLabel>();
    gm().AiLevel = 3;
    tap("AiLevel");
    EXPECT_EQ(gm().player2Te, "AI Lv4");
    EXPECT_EQ(label->text, "AI Lv4");
}

TEST_F(MenuButtonsTest, OptionTogglesFlipTheirFlag) {
    tap("Outline Bleu");
    tap("Outline Rouge");
    tap("randomSame Button");
    tap("Left Handed Option");
    EXPECT_TRUE(gm().Outline1 && gm().Outline2 && gm().RandomSameWeapon && gm().LeftUser);
    tap("Left Handed Option");
    EXPECT_FALSE(gm().LeftUser);
}

TEST_F(MenuButtonsTest, SoundButtonSwitchesBetweenSilenceAndTheMaximum) {
    GameObject* stop = sprite("SoundStop", nullptr, false);
    gm().SoundStop = stop;
    gm().VolumeMax = 0.8f;
    gm().Volume = 0.8f;
    tapTag("son");
    EXPECT_EQ(gm().Volume, 0);
    EXPECT_TRUE(stop->activeSelf());
    EXPECT_THAT(logTexts(), ::testing::ElementsAre(" hit", "Son = 0"));
    tapTag("son");
    EXPECT_FLOAT_EQ(gm().Volume, 0.8f);
    EXPECT_FALSE(stop->activeSelf());
    EXPECT_EQ(soundsStarted(), 0);

    // With both volumes at 0, switching on and switching off give the same result, so the second
    // press must leave the stop sign up as well.
    gm().VolumeMax = 0;
    gm().Volume = 0;
    tapTag("son");
    tapTag("son");
    EXPECT_EQ(gm().Volume, 0) << "with no maximum the sound stays off";
    EXPECT_TRUE(stop->activeSelf());
}

// ---------------------------------------------------------------- modes and scene changes

struct ModeCase {
    const char* tag;  // or the name "Fight"
    bool onePlayer, survival;
    bool rightShown;
    bool activationShown;  // "Player Droite activation" starts shown in this table
};

// All three modes lead to the customisation screen and differ on the right side. Against the AI
// the activation panel goes and the caption reads AI Lv6, with two players both right panels show,
// and in survival the right panel stays hidden.
TEST_F(MenuButtonsTest, ModeButtonsOpenTheCustomisationScreen) {
    for (const ModeCase& c :
         {ModeCase{"Player1", true, false, true, false}, ModeCase{"Player2", false, false, true, true},
          ModeCase{"Fight", true, true, false, true}}) {
        SetUp();
        GameObject* home = sprite("Home", nullptr, false);
        GameObject* privacy = sprite("PrivacyButton");
        GameObject* right = panel("Player Droite", false);
        GameObject* left = panel("Player Gauche", false);
        GameObject* centre = panel("Centre Go", false);
        // Two titles share the name, so hiding just the first match would fail the check.
        GameObject* title = panel("Titre", true);
        GameObject* title2 = panel("Titre", true);
        GameObject* selection = panel("Bouton Selection", true);
        GameObject* activation = panel("Player Droite activation", true);
        GameObject* fade = sprite("Fade", nullptr, false);
        fade->add<transitionInScene>();
        // home goes in through the callback because creation hides it; the mode button then has to
        // show it again.
        GameManager& g = record([&](GameManager& r) {
            r.home = home;
            r.AiLevel = 6;
        });
        g.PrivacyButton = privacy;
        if (std::string(c.tag) == "Fight")
            tap("Fight");
        else
            tapTag(c.tag);
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(g.OnePlayer, c.onePlayer);
        EXPECT_EQ(g.Survival, c.survival);
        EXPECT_TRUE(g.CharCustomize);
        EXPECT_TRUE(home->activeSelf());
        EXPECT_FALSE(privacy->activeSelf());
        EXPECT_EQ(right->activeSelf(), c.rightShown);
        EXPECT_TRUE(left->activeSelf() && centre->activeSelf());
        EXPECT_FALSE(title->activeSelf() || title2->activeSelf() || selection->activeSelf());
        EXPECT_EQ(activation->activeSelf(), c.activationShown);
        EXPECT_TRUE(fade->activeSelf());
        EXPECT_FLOAT_EQ(lastSoundGain(), 0.4f);
        if (c.survival) {
            EXPECT_TRUE(g.HealthBar && !g.RandomSameWeapon);
        }
        if (std::string(c.tag) == "Player1") {
            EXPECT_EQ(g.player2Te, "AI Lv6");
        }
        if (std::string(c.tag) == "Player2") {
            EXPECT_EQ(g.player2Te, "Player 2");
        }
        TearDown();
    }
}

TEST_F(MenuButtonsTest, SurvivalIsOnlyChosenFromTheTitleScreenButTheOtherModesAlsoWorkLater) {
    gm().CharCustomize = true;
    tap("Fight");
    EXPECT_FALSE(gm().Survival);
    EXPECT_EQ(soundsStarted(), 0);
    tapTag("Player2");
    EXPECT_FALSE(gm().OnePlayer);
    gm().TransitionTimerFight = 5;
    tapTag("Player1");
    EXPECT_FALSE(gm().OnePlayer) << "not while a scene change is pending";
}

TEST_F(MenuButtonsTest, SecondSurvivalPlayerShowsTheRightPanelAndComesBackOff) {
    GameObject* right = panel("Player Droite", false);
    // The badge has its own inactive flag, so showing its parent panel is not enough; the press
    // has to activate the badge as well.
    GameObject* badge = sprite("Joined", right, false);
    badge->add<skip>();
    gm().Survival = true;
    gm().OnePlayer = true;
    tap("AddPlayer");
    EXPECT_TRUE(gm().TwoPlayerSurvival);
    EXPECT_FALSE(gm().OnePlayer);
    EXPECT_TRUE(right->activeSelf() && badge->activeSelf());
    EXPECT_EQ(gm().player2Te, "Player 2");
    tap("AddPlayer");
    EXPECT_FALSE(gm().TwoPlayerSurvival);
    EXPECT_TRUE(gm().OnePlayer);
    EXPECT_FALSE(right->activeSelf());
    gm().TransitionTimerHome = 3;
    tap("AddPlayer");
    EXPECT_FALSE(gm().TwoPlayerSurvival) << "not while a scene change is pending";
}

TEST_F(MenuButtonsTest, HomeButtonStartsTheCountdownOrReportsThePendingChange) {
    GameObject* home = sprite("Home");
    GameManager& g = record([&](GameManager& r) { r.home = home; });
    home->setActive(true);
    g.Survival = g.CharCustomize = g.TwoPlayerSurvival = true;
    tapTag("home");
    EXPECT_EQ(g.TransitionTimerHome, 10);
    EXPECT_FALSE(home->activeSelf());
    EXPECT_FALSE(g.Survival || g.CharCustomize || g.TwoPlayerSurvival);

    // The countdown still stands at 10 since no step has run, so this press finds a change
    // pending: it logs the clash and leaves the count, yet still clears the flag.
    g.TwoPlayerSurvival = true;
    tapTag("home");
    EXPECT_EQ(g.TransitionTimerHome, 10);
    EXPECT_FALSE(g.TwoPlayerSurvival) << "cleared in every case";
    EXPECT_THAT(logTexts(), ::testing::Contains("Full BUG home"));
}

TEST_F(MenuButtonsTest, HomeButtonInTheFightAsksForAnInterstitialEvenWhilePending) {
    world->setActiveSceneName("duel");
    GameObject* ads = make("AdsManager");
    auto* controller = ads->add<AdsManager>();
    steps(1);
    ASSERT_EQ(AdsManager::adcontrol.get(), controller);
    gm().TransitionTimerFight = 4;
    tapTag("home");
    EXPECT_EQ(controller->num, 1);
    world->setActiveSceneName("Menu");
    gm().TransitionTimerFight = 0;
    tapTag("home");
    EXPECT_EQ(controller->num, 1) << "only from the fight scene";
}

// ---------------------------------------------------------------- Go

TEST_F(MenuButtonsTest, GoIsRefusedWhileALockedAccessoryIsOnDisplay) {
    GameObject* preview = sprite("Hat");
    preview->add<skin>();
    preview->add<SkinRouge>()->Accessible = false;
    GameObject* hidden = sprite("Mask");
    hidden->add<skin>();
    hidden->add<SkinBleu>()->Accessible = false;
    // It stays locked to the end, so the accepted Go below proves that an accessory with its
    // renderer off does not count.
    hidden->get<SpriteRenderer>()->setEnabled(false);  // not on display
    GameObject* fade = sprite("Fade", nullptr, false);
    fade->add<TransisionScene>();
    gm().CharCustomize = true;
    // A home change is pending as well, which shows that the lock is checked before the countdown.
    gm().TransitionTimerHome = 3;
    tap("Go");
    EXPECT_FLOAT_EQ(lastSoundGain(), 1.0f) << "the refusal sound, even while pending";
    // The refusal has just sounded, so this zero holds only because reading its gain has used it
    // up; the order of the two checks matters.
    EXPECT_EQ(soundsStarted(), 0);
    EXPECT_EQ(gm().TransitionTimerFight, 0);
    EXPECT_TRUE(gm().CharCustomize);
    EXPECT_FALSE(fade->activeSelf());

    gm().TransitionTimerHome = 0;
    preview->get<SkinRouge>()->Accessible = true;
    gm().map = 22;
    gm().HealthBar = false;
    tap("Go");
    EXPECT_EQ(gm().TransitionTimerFight, 30);
    EXPECT_FALSE(gm().CharCustomize);
    EXPECT_TRUE(gm().HealthBar) << "arena 22 is always played with health bars";
    EXPECT_TRUE(fade->activeSelf());
    EXPECT_FLOAT_EQ(lastSoundGain(), 0.4f);
}

// The home button counts from 10 and clears CharCustomize; this one counts from 40 and leaves it
// set, so the flag is still up when the scene reloads.
TEST_F(MenuButtonsTest, WeaponizeReloadsTheHomeSceneKeepingTheCustomisationFlag) {
    tap("Weaponize");
    EXPECT_EQ(gm().TransitionTimerHome, 40);
    EXPECT_TRUE(gm().CharCustomize);
    EXPECT_EQ(soundsStarted(), 0);
}

TEST_F(MenuButtonsTest, EveryMatchingRowRunsAndUnknownButtonsDoNothing) {
    // A touch on an object both named and tagged as buttons runs both rows.
    GameObject* stop = sprite("SoundStop", nullptr, false);
    gm().SoundStop = stop;
    gm().Volume = gm().VolumeMax = 1;
    // One press reaches both: the name sets the outline and the tag mutes the sound, so the search
    // must not stop at its first match.
    tap("Outline Bleu", "son");
    EXPECT_TRUE(gm().Outline1);
    EXPECT_EQ(gm().Volume, 0);
    gm().ResetMenuScreen = false;
    tap("Decoration");
    EXPECT_FALSE(gm().ResetMenuScreen);
}

}  // namespace
}  // namespace rc::test
