// The fight scene's set-up: arena choice and table, survival sides, frozen start, labels and outlines.
#include <gtest/gtest.h>

#include <set>

#include "fighters/fighter_fixture.h"
#include "game_state/Articulation.h"
#include "match/GameBegin.h"
#include "platform/core/content.h"
#include "platform/physics/area_effector2d.h"
#include "platform/physics/point_effector2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_image.h"

namespace rc {
namespace {

// Builds the fight scene by hand, runs GameBegin once over it and reads back what the set-up did.
// scene() stores the player's choices in the game state, creates fighters, arena templates and HUD
// objects, wires them into GameBegin and then runs a zero-length frame in which the set-up
// happens. The tests look at the result through the pointers kept here, which each call to scene()
// replaces. A test that needs several set-ups calls SetUp() again before the next scene(), so that
// arenas and objects of an earlier one do not mix with the next.
class GameBeginTest : public test::FighterTest {
  protected:
    // The arena table is content: the game's own.
    void SetUp() override {
        test::FighterTest::SetUp();
        gameContent = std::make_unique<Content>(std::string(RC_SOURCE_DIR) + "/content");
        world->setContent(gameContent.get());
    }
    // Owned here because the world is handed a raw pointer to it; the content has to stay alive as
    // long as the world uses it.
    std::unique_ptr<Content> gameContent;
    // Runs one full set-up. choices fills the game state before the scene's objects exist; edit
    // comes after the wiring and before the first frame, when fields can still be overridden or
    // children added in time for the set-up to see them.
    void scene(const std::function<void(GameManager&)>& choices = {},
               const std::function<void(GameBegin&)>& edit = {}) {
        // push_back below would otherwise append to the pointers of an earlier scene, and
        // limits[2] would name an old object.
        limits.clear();
        record(choices);
        build([&] {
            for (int n = 1; n <= 31; ++n) maps[n] = arena("Map" + std::to_string(n));
            survivalMap = arena("Survival arena");
            p1 = make("Perso");
            p2 = make("Perso 2");
            trunk1 = body("Corps", {-5, 1}, p1);
            trunk2 = body("Corps d", {5, 1}, p2);
            for (GameObject* p : {p1, p2}) {
                for (int i = 0; i < 2; ++i) {
                    // The trunk was added first, then the leg, then the arm, so children().back()
                    // is the outline arm; one test relies on that.
                    GameObject* o = make(i ? "Outline arm" : "Outline leg", p);
                    o->add<SpriteRenderer>()->color = Color::black();
                    o->add<Articulation>();
                }
            }
            backdrop = make("Sky")->add<LineRenderer>();
            clouds = make("Nuages");
            sun = make("Soleil");
            // Clouds and sun start off, as do the bars and scores below, so finding one active
            // later shows that the set-up turned it on.
            clouds->setActive(false);
            sun->setActive(false);
            for (int i = 0; i < 3; ++i) limits.push_back(make("Limite " + std::to_string(i)));
            leftPad = make("Left Joystick");
            rightPad = make("Right Joystick");
            rightPad->add<UIImage>()->color = Color::white();
            rightKnob = make("Knob", rightPad);
            rightKnob->add<UIImage>()->color = Color::white();
            barL = make("Barre gauche");
            barR = make("Barre droite");
            scoreL = make("Score gauche");
            scoreR = make("Score droite");
            for (GameObject* o : {barL, barR, scoreL, scoreR}) o->setActive(false);
            scoreL->add<TextLabel>();
            scoreR->add<TextLabel>();

            gb = make("GameBegin")->add<GameBegin>();
            gb->rbjoueur1 = trunk1;
            gb->rbjoueur2 = trunk2;
            gb->count = 5;
            // The sky line goes in through SwordCharge; its colours, scale and position are what
            // the tests read as the backdrop.
            gb->SwordCharge = backdrop;
            gb->SurvivalMap = survivalMap;
            Handle<GameObject>* fields[] = {
                &gb->Map1,  &gb->Map2,  &gb->Map3,  &gb->Map4,  &gb->Map5,  &gb->Map6,  &gb->Map7,
                &gb->Map8,  &gb->Map9,  &gb->Map10, &gb->Map11, &gb->Map12, &gb->Map13, &gb->Map14,
                &gb->Map15, &gb->Map16, &gb->Map17, &gb->Map18, &gb->Map19, &gb->Map20, &gb->Map21,
                &gb->Map22, &gb->Map23, &gb->Map24, &gb->Map25, &gb->Map26, &gb->Map27, &gb->Map28,
                &gb->Map29, &gb->Map30, &gb->Map31};
            for (int n = 1; n <= 31; ++n) *fields[n - 1] = maps[n];
            gb->NuageSystem = clouds;
            gb->Soleil = sun;
            gb->JoystickToErase = leftPad;
            // The right pad fills two roles: the base that gets tinted and the stick that gets
            // switched off. Which one happens depends on the side the single player uses.
            gb->Joystick1Base = rightPad;
            gb->JoystickMoove = rightKnob;
            gb->JoystickDroiteToErase = rightPad;
            gb->BarreGauche = barL;
            gb->BarreDroite = barR;
            for (GameObject* l : limits) gb->LimiteDeLaMap.push_back(l);
            gb->Player1 = p1;
            gb->Player2 = p2;
            gb->ScoreGauche = scoreL;
            gb->ScoreDroite = scoreR;
            if (edit) edit(*gb);
        });
        world->frame(0);  // the set-up runs before the first step; a zero frame takes none
    }
    GameObject* arena(const std::string& name) {
        GameObject* t = make(name);
        // A template is kept for cloning and is not itself part of the fight; built() leaves it
        // out for that reason.
        world->markTemplate(*t);
        return t;
    }
    // The live clones of arena templates.
    std::vector<std::string> built() {
        // rfind with position 0 tests for a prefix. Clones keep the template's name, so the names
        // tell which arena was built, and an extra arena would make the list longer.
        std::vector<std::string> out;
        for (auto& o : world->objects())
            if (!o->isTemplate() && !o->parent() &&
                (o->name.rfind("Map", 0) == 0 || o->name == "Survival arena"))
                out.push_back(o->name);
        return out;
    }
    int outlinesLeft(GameObject* p) {
        int n = 0;
        // Destroyed parts can stay among the children until a later step, so those marked for
        // destruction are left out of the count.
        for (GameObject* c : p->children()) n += c->get<Articulation>() && !c->isPendingDestroy();
        return n;
    }

    GameBegin* gb = nullptr;
    GameObject* maps[32]{};
    GameObject *survivalMap = nullptr, *p1 = nullptr, *p2 = nullptr, *clouds = nullptr, *sun = nullptr;
    Rigidbody2D *trunk1 = nullptr, *trunk2 = nullptr;
    LineRenderer* backdrop = nullptr;
    std::vector<GameObject*> limits;
    GameObject *leftPad = nullptr, *rightPad = nullptr, *rightKnob = nullptr;
    GameObject *barL = nullptr, *barR = nullptr, *scoreL = nullptr, *scoreR = nullptr;
};

TEST_F(GameBeginTest, RandomArenasSkipTheRandomIndexAndTheHealthBarArena) {
    scene([](GameManager& g) { g.map = 3; });
    std::set<int> with, without;
    world->log().take();
    // 3000 draws over 30 values is about 100 of each, so a missing index is not down to luck.
    for (int i = 0; i < 3000; ++i) with.insert(gb->drawRandomArena(true));
    EXPECT_TRUE(world->log().take().empty());
    for (int i = 0; i < 3000; ++i) without.insert(gb->drawRandomArena(false));
    // Health bars on: 0..30 without 21; off: 0..31 without 21 and 22.
    EXPECT_EQ(with.size(), 30u);
    EXPECT_EQ(*with.begin(), 0);
    EXPECT_EQ(*with.rbegin(), 30);
    EXPECT_FALSE(with.count(21));
    EXPECT_EQ(without.size(), 30u);
    EXPECT_TRUE(without.count(31));
    EXPECT_FALSE(without.count(21) || without.count(22));
    auto lines = world->log().take();
    EXPECT_GE(lines.size(), 3000u);  // once per draw, redraws included
    for (auto& l : lines) EXPECT_EQ(l.text, "Random Sans HP");
    // minMap is the lower end of the draw. At -1 the survival index comes into range.
    gb->minMap = -1;
    std::set<int> survival;
    for (int i = 0; i < 2000; ++i) survival.insert(gb->drawRandomArena(true));
    EXPECT_TRUE(survival.count(-1));
}

TEST_F(GameBeginTest, EachArenaIndexBuildsItsTemplateAndSky) {
    // Index -> MapN, as the arena table has it (not index + 1 throughout).
    const int mapOf[32] = {1,  2,  3,  4,  5,  16, 7,  8,  9,  10, 11, 12, 13, 17, 15, 6,
                           14, 18, 19, 20, 21, 0,  22, 23, 24, 25, 26, 27, 28, 29, 31, 30};
    for (int index = 0; index < 32; ++index) {
        // Index 21 stands for a random arena and has no template of its own, which is why mapOf
        // holds 0 there.
        if (index == 21) continue;
        SetUp();
        scene([&](GameManager& g) { g.map = index; });
        EXPECT_EQ(gb->MapSelection, index);
        EXPECT_EQ(gb->RandomMap, index);
        // Comparing the whole list also fails when a second arena is built. Index 5, for example,
        // must give just Map16 and index 15 just Map6.
        EXPECT_EQ(built(), std::vector<std::string>{"Map" + std::to_string(mapOf[index])})
            << "index " << index;
        TearDown();
    }
}

TEST_F(GameBeginTest, SkyColoursAndExtrasFollowTheTable) {
    struct Case {
        int index;
        Color start, end;
        bool clouds, sun;
    };
    const Case cases[] = {
        {0, Color::from255(41, 34, 34), Color::from255(200, 150, 150), false, false},
        {1, Color::from255(60, 60, 250), Color::from255(150, 150, 160), true, true},
        {5, {0.7f, 0.7f, 0.7f}, {0.4f, 0.4f, 0.8f}, false, false},
        {12, Color::from255(50, 140, 50), {0.7f, 0.2f, 0.5f}, false, false},
        {15, {0, 0, 0.3f}, {0.8f, 0.9f, 1}, true, true},
        {22, Color::from255(60, 60, 250), Color::from255(0, 156, 85), false, false},
        {27, Color::from255(60, 60, 250), Color::from255(200, 200, 210), true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        scene([&](GameManager& g) { g.map = c.index; });
        EXPECT_EQ(backdrop->startColor, c.start) << "index " << c.index;
        EXPECT_EQ(backdrop->endColor, c.end) << "index " << c.index;
        EXPECT_EQ(clouds->activeSelf(), c.clouds) << "index " << c.index;
        EXPECT_EQ(sun->activeSelf(), c.sun) << "index " << c.index;
        // Index 1 shows the sun where it already stands; index 2, tested next, also moves it.
        if (c.index == 1) {
            EXPECT_EQ(sun->transform().position(), Vec3{});  // on, not shifted
        }
        TearDown();
    }
}

TEST_F(GameBeginTest, ShiftedSunsMoveWithinFiveUnits) {
    std::set<float> xs;
    for (int seed = 0; seed < 20; ++seed) {
        SetUp();
        // The seed has to be set between SetUp() and scene(), because the shift is drawn during
        // the frame that scene() runs.
        world->random().reseed(static_cast<uint64_t>(seed));
        scene([](GameManager& g) { g.map = 2; });
        Vec3 p = sun->transform().position();
        EXPECT_LE(std::fabs(p.x), 5);
        EXPECT_LE(std::fabs(p.y), 5);
        EXPECT_EQ(p.z, 0);
        xs.insert(p.x);
        TearDown();
    }
    EXPECT_GT(xs.size(), 10u);
}

TEST_F(GameBeginTest, SomeArenasMoveTheBoundariesAndTheBackdrop) {
    scene([](GameManager& g) { g.map = 16; });
    EXPECT_EQ(limits[2]->transform().position(), Vec3(0, 5, 0));
    EXPECT_EQ(limits[1]->transform().position(), Vec3(0, 0, 0));

    SetUp();
    scene([](GameManager& g) { g.map = 28; });
    // Arena 28 stretches and moves the sky and switches the boundaries off; arena 29 below does
    // the latter but keeps the sky's scale.
    EXPECT_EQ(backdrop->transform().localScale(), Vec3(50, 548, 1));
    EXPECT_EQ(backdrop->transform().position(), Vec3(11, 116, 27.9f));
    for (GameObject* l : limits) EXPECT_FALSE(l->activeSelf());

    SetUp();
    scene([](GameManager& g) { g.map = 29; });
    for (GameObject* l : limits) EXPECT_FALSE(l->activeSelf());
    EXPECT_EQ(backdrop->transform().localScale(), Vec3(1, 1, 1));
}

TEST_F(GameBeginTest, ADuelShowsTheScoresAndTheHealthBarsWhenAsked) {
    scene([](GameManager& g) {
        g.map = 0;
        g.HealthBar = true;
        g.GaucheVictory = 12;
        g.DroiteVictory = 3;
    });
    EXPECT_TRUE(barL->activeSelf());
    EXPECT_TRUE(barR->activeSelf());
    EXPECT_TRUE(scoreL->activeSelf());
    EXPECT_EQ(scoreL->get<TextLabel>()->text, "12");
    EXPECT_EQ(scoreR->get<TextLabel>()->text, "3");
    SetUp();
    scene([](GameManager& g) { g.map = 0; });
    EXPECT_FALSE(barL->activeSelf());
    EXPECT_TRUE(scoreR->activeSelf());
    EXPECT_EQ(scoreR->get<TextLabel>()->text, "0");
}

TEST_F(GameBeginTest, SurvivalAlwaysBuildsTheSurvivalArena) {
    scene(
        [](GameManager& g) {
            g.Survival = true;
            g.map = 4;
        },
        [](GameBegin& b) { b.MapSelection = 7; });
    // Survival has its own index, -1, so neither the menu's 4 nor the field's 7 picks the arena.
    EXPECT_EQ(gb->RandomMap, -1);
    EXPECT_EQ(gb->minMap, -1);
    EXPECT_EQ(gb->MapSelection, 7);  // its own value, not the menu's
    EXPECT_EQ(built(), std::vector<std::string>{"Survival arena"});
    EXPECT_EQ(backdrop->startColor, Color::from255(85, 85, 85));
    EXPECT_EQ(backdrop->endColor, Color::white());
    EXPECT_EQ(backdrop->transform().localScale(), Vec3(5, 420, 1));
    for (GameObject* l : limits) EXPECT_FALSE(l->activeSelf());
    EXPECT_FALSE(scoreL->activeSelf());
    EXPECT_FALSE(p2->activeSelf());  // one player: the second fighter goes
}

TEST_F(GameBeginTest, TwoPlayerSurvivalMovesTheSecondFighterToTheLeftSide) {
    GameObject *part = nullptr, *weapon = nullptr, *powered = nullptr, *templ = nullptr;
    AreaEffector2D* area = nullptr;
    PointEffector2D* point = nullptr;
    scene(
        [](GameManager& g) {
            g.Survival = true;
            g.TwoPlayerSurvival = true;
        },
        [&](GameBegin&) {
            part = make("Tete (3)", p2);
            part->setLayer(11);
            weapon = make("Sword field", p2);
            weapon->setLayer(12);
            area = weapon->add<AreaEffector2D>();
            area->colliderMask = (1 << 8) | (1 << 9) | (1 << 10);
            point = weapon->add<PointEffector2D>();
            point->colliderMask = 1 << 18;
            powered = make("Powered", p2);
            powered->setLayer(19);
            templ = make("Spare weapon");
            templ->setLayer(12);
            world->markTemplate(*templ);
        });
    EXPECT_EQ(gb->TwoPLayer.get(), p2);
    EXPECT_TRUE(p2->activeSelf());
    // Layers of the right side become those of the left: 11 to 8, 12 to 9, 19 to 18.
    EXPECT_EQ(part->layer(), 8);
    EXPECT_EQ(weapon->layer(), 9);
    // The masks are turned the other way, so that the fields now act on the right side: bits 8 and
    // 9 become 11 and 12, bit 18 becomes 19, and bit 10 stays. As numbers, the area mask goes from
    // 1792 to 7168.
    EXPECT_EQ(area->colliderMask, (1 << 11) | (1 << 12) | (1 << 10));
    EXPECT_EQ(point->colliderMask, 1 << 19);
    EXPECT_EQ(powered->layer(), 18);
    EXPECT_EQ(templ->layer(), 12) << "templates outlive the run: later runs must find them as they were";
}

TEST_F(GameBeginTest, FightersStayFrozenUntilTheStartDelayEnds) {
    struct Case {
        int count;
        int releasedAfter;  // steps; -1: never
    };
    // The release comes after one step less than the count: 5 gives 4 steps, 2 gives 1. With 1 or
    // 0 it does not come in the ten steps tried.
    for (Case c : {Case{5, 4}, Case{2, 1}, Case{1, -1}, Case{0, -1}}) {
        SetUp();
        scene([](GameManager& g) { g.map = 0; }, [&](GameBegin& b) { b.count = c.count; });
        EXPECT_EQ(trunk1->constraints, RigidbodyConstraints2D::FreezeAll);
        int released = -1;
        for (int i = 1; i <= 10 && released < 0; ++i) {
            steps(1);
            if (trunk1->constraints == 0 && trunk2->constraints == 0) released = i;
        }
        EXPECT_EQ(released, c.releasedAfter) << "count " << c.count;
        TearDown();
    }
}

TEST_F(GameBeginTest, OutlinesAreWhiteOnBlackKeptOnColourAndRemovedWhenOff) {
    scene([](GameManager& g) {
        g.map = 0;
        g.Outline1 = true;
        // A black outline could not be seen on a black skin, so it has to turn white there; on the
        // red skin below it stays black.
        g.skinColor = Color::black();
        g.Outline2 = true;
        g.skinColor2 = {1, 0, 0, 1};
    });
    for (GameObject* c : p1->children()) {
        if (c->get<Articulation>()) {
            EXPECT_EQ(c->get<SpriteRenderer>()->color, Color::white());
        }
    }
    for (GameObject* c : p2->children()) {
        if (c->get<Articulation>()) {
            EXPECT_EQ(c->get<SpriteRenderer>()->color, Color::black());
        }
    }

    SetUp();
    scene(
        [](GameManager& g) {
            g.map = 0;
            g.Outline1 = true;
            g.skinColor = Color::black();
            g.Outline2 = false;
            g.skinColor2 = Color::black();
        },
        [&](GameBegin&) { p1->children().back()->setActive(false); });
    // Only active parts are recoloured; with outlines off every part goes.
    EXPECT_EQ(p1->children().back()->get<SpriteRenderer>()->color, Color::black());
    EXPECT_EQ(outlinesLeft(p2), 0);
    // Removal takes effect in a step: before it the parts of Perso 2 are only marked, after it one
    // child is left. The inactive part of Perso still counts among its two.
    steps(1);
    EXPECT_EQ(outlinesLeft(p1), 2);
    EXPECT_EQ(p2->children().size(), 1u);  // the trunk stays
}

TEST_F(GameBeginTest, ASinglePlayerLosesTheJoystickItDoesNotUse) {
    // LeftUser is off here, so the single player keeps the right stick, which is tinted blue with
    // a pale cyan knob. With LeftUser on, the left stick stays and the knob keeps its white.
    scene([](GameManager& g) { g.OnePlayer = true; });
    EXPECT_FALSE(leftPad->activeSelf());
    EXPECT_TRUE(rightPad->activeSelf());
    EXPECT_EQ(rightPad->get<UIImage>()->color, Color(0, 0, 1, 1));
    EXPECT_EQ(rightKnob->get<UIImage>()->color, Color(0, 1, 1, 0.3f));

    SetUp();
    scene([](GameManager& g) {
        g.OnePlayer = true;
        g.LeftUser = true;
    });
    EXPECT_TRUE(leftPad->activeSelf());
    EXPECT_FALSE(rightPad->activeSelf());
    EXPECT_EQ(rightKnob->get<UIImage>()->color, Color::white());

    SetUp();
    scene();
    EXPECT_TRUE(leftPad->activeSelf());
    EXPECT_TRUE(rightPad->activeSelf());
}

TEST_F(GameBeginTest, WithoutAGameStateItSaysSoAndStillBuilds) {
    // record() is not called, so no game state is set up; GameBegin's own MapSelection decides,
    // and index 3 means Map4.
    build([&] {
        maps[4] = arena("Map4");
        gb = make("GameBegin")->add<GameBegin>();
        gb->Map4 = maps[4];
        gb->MapSelection = 3;
    });
    world->frame(0);
    EXPECT_EQ(built(), std::vector<std::string>{"Map4"});
    bool said = false;
    for (auto& l : world->log().take())
        said |= l.level == LogLevel::Error && l.text.find("GameManager") != std::string::npos;
    EXPECT_TRUE(said);
    // Nearly all references are unset in this scene, so these steps check that the run carries on
    // without fighters, bars or sticks; reaching the end is the whole check.
    steps(3);
}

}  // namespace
}  // namespace rc
