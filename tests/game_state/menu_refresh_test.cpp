/*
 * Checks MenuRefresh::run against a menu world built in code instead of a loaded scene. Set-up
 * creates the labels, figures, weapon and accessory sprites and arenas, then the GameManager
 * record. A test changes fields of that record, calls refresh() by hand and reads back captions,
 * colours, enabled renderers and active objects. The world is not stepped here, so a test has to
 * call refresh() after each change it wants to see drawn.
 */
#include <gmock/gmock.h>

#include "game_state/ArmeBleu.h"
#include "game_state/ArmeRouge.h"
#include "game_state/MenuRefresh.h"
#include "game_state/MenuType.h"
#include "game_state/SkinBleu.h"
#include "game_state/SkinRouge.h"
#include "game_state/map.h"
#include "game_state/menu_fixture.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/text_label.h"

namespace rc::test {
namespace {

// The customisation screen's drawn parts, as the real scene names them.
class MenuRefreshTest : public MenuTest {
  protected:
    // The base set-up has to come first because it creates the world that make() and sprite()
    // build in. record() comes last so that the record's creation step runs with these objects in
    // place; gm() and refresh() then rely on GameManager::instance being set.
    void SetUp() override {
        MenuTest::SetUp();
        camera();
        right = make("Player Droite");
        right->add<MenuType>();
        blueCaption = make("Text B weapon")->add<TextLabel>();
        redCaption = make("Text R weapon", right)->add<TextLabel>();
        title = make("Text Player2", right)->add<TextLabel>();
        blueFigure = sprite("Stick Bleu");
        redFigure = sprite("Stick Jaune", right);
        aiLevel = sprite("AiLevel", right);
        // Collider and renderer both start disabled, so finding them enabled later shows that the
        // refresh switched them on.
        aiLevel->add<BoxCollider2D>()->setEnabled(false);
        aiLevel->get<SpriteRenderer>()->setEnabled(false);
        for (int i = 0; i <= 30; ++i) {
            sprite("blue weapon")->add<ArmeBleu>()->num = i;
            sprite("red weapon", right)->add<ArmeRouge>()->num = i;
        }
        for (int i = 0; i <= 28; ++i) {
            sprite("blue accessory")->add<SkinBleu>()->num = i;
            sprite("red accessory", right)->add<SkinRouge>()->num = i;
        }
        // Arena -1 is the one survival shows, and 0 to 31 are the choices. They start inactive, so
        // an arena listed by arenasShown() was switched on afterwards.
        for (int i = -1; i <= 31; ++i) make("arena", nullptr, false)->add<rc::map>()->MapNum = i;
        record();
    }
    void refresh() { MenuRefresh::run(*GameManager::instance); }
    GameManager& gm() { return *GameManager::instance; }

    // Lists the num of each T whose renderer is enabled, without asking whether its object is
    // active. Comparing the result with a one-element vector proves two things at once: the chosen
    // sprite is on and the others are off.
    template <class T>
    std::vector<int> shown() {
        std::vector<int> out;
        for (T* p : world->findAll<T>(true))
            if (p->gameObject().template get<SpriteRenderer>()->enabled()) out.push_back(p->num);
        return out;
    }
    // Arenas are shown and hidden through the object's own active flag, so this reads activeSelf()
    // where shown() reads the renderer.
    std::vector<int> arenasShown() {
        std::vector<int> out;
        for (rc::map* m : world->findAll<rc::map>(true))
            if (m->gameObject().activeSelf()) out.push_back(m->MapNum);
        return out;
    }

    // These pointers do not own anything; they are valid only while the fixture's world lives.
    GameObject* right = nullptr;
    TextLabel *blueCaption = nullptr, *redCaption = nullptr, *title = nullptr;
    GameObject *blueFigure = nullptr, *redFigure = nullptr, *aiLevel = nullptr;
};

// The expected size is compared with the blue caption only.
struct CaptionCase {
    int index;
    const char* text;
    int fontSize;  // 29: left as the weapon button set it
};

TEST_F(MenuRefreshTest, CaptionsNameTheWeaponInWhite) {
    // Index 27 stands last on purpose: the out-of-range check after the loop expects its caption,
    // "Pickaxe", to be still there.
    for (const CaptionCase& c :
         {CaptionCase{0, "Random", 29}, CaptionCase{1, "Sword", 29}, CaptionCase{8, "Boomerang", 23},
          CaptionCase{10, "Ice cream", 24}, CaptionCase{16, "Portal Gun", 23},
          CaptionCase{18, "Circular Saw", 20}, CaptionCase{23, "Infinity Gauntlet", 15},
          CaptionCase{25, "Lightsaber", 20}, CaptionCase{29, "Iron Hand", 25},
          CaptionCase{30, "PaintBrush", 25}, CaptionCase{27, "Pickaxe", 29}}) {
        // Size and colour are put back before each case, so nothing carries over. Without this,
        // "Pickaxe" would inherit the 25 set for "PaintBrush" and miss its expected 29.
        blueCaption->fontSize = redCaption->fontSize = 29;
        blueCaption->color = redCaption->color = Color::clear();
        gm().weaponB = c.index;
        gm().weaponR = c.index;
        refresh();
        EXPECT_EQ(blueCaption->text, c.text);
        EXPECT_EQ(redCaption->text, c.text);
        EXPECT_EQ(blueCaption->fontSize, c.fontSize) << c.text;
        EXPECT_EQ(blueCaption->color, Color::white());
        EXPECT_EQ(redCaption->color, Color::white());
        EXPECT_EQ(shown<ArmeBleu>(), std::vector<int>{c.index});
        EXPECT_EQ(shown<ArmeRouge>(), std::vector<int>{c.index});
    }
    gm().weaponB = 31;
    refresh();
    EXPECT_EQ(blueCaption->text, "Pickaxe") << "an index outside the table keeps the caption";
    // The test never assigns these two fields, so they must have been filled by looking the labels
    // up in the scene.
    EXPECT_EQ(gm().WeaponBlueText.get(), blueCaption);
    EXPECT_EQ(gm().WeaponRedText.get(), redCaption);
}

// The same record values are refreshed twice, first with the right panel inactive and then active.
// The first pass must leave its labels empty and its 31 weapon sprites (0 to 30) enabled; the
// second must fill the labels in.
TEST_F(MenuRefreshTest, TheHiddenRightPanelIsLeftAsItWas) {
    gm().weaponR = 5;
    gm().player2Te = "Player 2";
    right->setActive(false);
    refresh();
    right->setActive(true);
    EXPECT_EQ(redCaption->text, "");
    EXPECT_EQ(title->text, "");
    EXPECT_TRUE(shown<ArmeRouge>().size() == 31) << "nothing was switched off";
    refresh();
    EXPECT_EQ(redCaption->text, "Scepter");
    EXPECT_EQ(title->text, "Player 2");
}

TEST_F(MenuRefreshTest, TheComputerLevelButtonAppearsForOnePlayerOnly) {
    gm().OnePlayer = false;
    refresh();
    EXPECT_FALSE(aiLevel->get<SpriteRenderer>()->enabled());
    gm().OnePlayer = true;
    refresh();
    EXPECT_TRUE(aiLevel->get<SpriteRenderer>()->enabled());
    EXPECT_TRUE(aiLevel->get<BoxCollider2D>()->enabled());
    gm().OnePlayer = false;
    refresh();
    EXPECT_TRUE(aiLevel->get<SpriteRenderer>()->enabled()) << "never switched off again by the refresh";
}

// Blue wears accessory 1 and takes skinColor. Red wears accessory 4 and must stay white although
// skinColor2 is blue, which shows that the tint depends on the accessory number.
TEST_F(MenuRefreshTest, AccessoryOneTakesTheBodyColour) {
    gm().skinColor = {1, 0.7f, 0, 1};
    gm().skinColor2 = {0, 0, 1, 1};
    gm().AccesorieB = 1;
    gm().AccesorieR = 4;
    refresh();
    EXPECT_EQ(shown<SkinBleu>(), std::vector<int>{1});
    EXPECT_EQ(shown<SkinRouge>(), std::vector<int>{4});
    for (SkinBleu* b : world->findAll<SkinBleu>()) {
        if (b->num == 1) {
            EXPECT_EQ(b->gameObject().get<SpriteRenderer>()->color, gm().skinColor);
        }
    }
    for (SkinRouge* r : world->findAll<SkinRouge>()) {
        if (r->num == 4) {
            EXPECT_EQ(r->gameObject().get<SpriteRenderer>()->color, Color::white());
        }
    }
    EXPECT_EQ(blueFigure->get<SpriteRenderer>()->color, gm().skinColor);
    EXPECT_EQ(redFigure->get<SpriteRenderer>()->color, gm().skinColor2);
    EXPECT_EQ(gm().Skin1.get(), blueFigure);
    EXPECT_EQ(gm().Skin2.get(), redFigure);
}

TEST_F(MenuRefreshTest, ArenaPreviewFollowsTheChoiceAndSurvivalShowsItsOwn) {
    gm().map = 17;
    refresh();
    EXPECT_EQ(arenasShown(), std::vector<int>{17});
    gm().Survival = true;
    // A map other than 17 is chosen together with survival, so the result shows both that arena 17
    // was switched off and that choice 3 is ignored.
    gm().map = 3;
    refresh();
    EXPECT_EQ(arenasShown(), std::vector<int>{-1});
}

// The first seven fields are written to the record; the last five are the active flags expected
// after the refresh. "Vie Off" has no field because it is checked as the opposite of vieOn.
struct IndicatorCase {
    bool onePlayer, leftUser, healthBar, survival;
    int weaponB, weaponR;
    bool randomSame;
    bool lefty, righty, vieOn, sameOn, sameOff;
};

TEST_F(MenuRefreshTest, OptionIndicatorsShowTheOptions) {
    GameObject* lefty = sprite("Lefty");
    GameObject* righty = sprite("Righty");
    GameObject* vieOn = sprite("Vie On");
    GameObject* vieOff = sprite("Vie Off");
    GameObject* sameOn = sprite("randomSame On");
    GameObject* sameOff = sprite("randomSame Off");
    // Row one has two players, so neither hand hint shows. Row three has weaponR at 4, so the
    // sides are not both on Random and both randomSame signs hide even with the option on. Row
    // four hides them because of survival. The objects are shared between rows, so a refresh must
    // also undo what the row before it showed.
    for (const IndicatorCase& c : {
             IndicatorCase{false, false, true, false, 0, 0, true, false, false, true, true, false},
             IndicatorCase{true, false, false, false, 0, 0, false, false, true, false, false, true},
             IndicatorCase{true, true, false, false, 0, 4, true, true, false, false, false, false},
             IndicatorCase{true, true, true, true, 0, 0, true, true, false, true, false, false},
         }) {
        gm().OnePlayer = c.onePlayer;
        gm().LeftUser = c.leftUser;
        gm().HealthBar = c.healthBar;
        gm().Survival = c.survival;
        gm().weaponB = c.weaponB;
        gm().weaponR = c.weaponR;
        gm().RandomSameWeapon = c.randomSame;
        refresh();
        EXPECT_EQ(lefty->activeSelf(), c.lefty);
        EXPECT_EQ(righty->activeSelf(), c.righty);
        EXPECT_EQ(vieOn->activeSelf(), c.vieOn);
        EXPECT_EQ(vieOff->activeSelf(), !c.vieOn);
        EXPECT_EQ(sameOn->activeSelf(), c.sameOn);
        EXPECT_EQ(sameOff->activeSelf(), c.sameOff);
    }
}

// A black body gets a white outline, while a dark blue one (0.1, 0.2, 0.5) still gets a black one.
TEST_F(MenuRefreshTest, OutlinePreviewContrastsWithTheBody) {
    SpriteRenderer* blue = sprite("Outline Bleu")->get<SpriteRenderer>();
    SpriteRenderer* red = sprite("Outline Rouge")->get<SpriteRenderer>();
    gm().Outline1 = true;
    gm().skinColor = Color::black();
    gm().Outline2 = true;
    gm().skinColor2 = {0.1f, 0.2f, 0.5f, 1};
    refresh();
    EXPECT_TRUE(blue->enabled() && red->enabled());
    EXPECT_EQ(blue->color, Color::white());
    EXPECT_EQ(red->color, Color::black());
    gm().Outline1 = false;
    refresh();
    EXPECT_FALSE(blue->enabled());
}

}  // namespace
}  // namespace rc::test
