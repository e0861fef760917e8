// The shipped arena templates Map1 ... Map31, each built alone in a small world: fighters must land on
// ground and not inside anything, every decisive hazard must be able to switch itself off, nothing
// may end a round while the fighters wait at their starts, and what a mover carries goes with it.
#include <string>
#include <vector>

#include "match/endgame.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "props/MovibleObject.h"
#include "props/props_fixture.h"

namespace rc::test {
namespace {

constexpr float kStartX = 8.45f;  // where the fight scene puts each fighter, feet at y = 0

class ArenaTemplateTest : public PropsTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        PropsTest::SetUp();
        useContent(sourcePath("content"));
        name = "Map" + std::to_string(GetParam());
        std::optional<LoadError> err;
        GameObject* t = content->templateRoot(name, *world, err);
        ASSERT_TRUE(t) << err->text();
        arena = world->instantiate(*t);
        ASSERT_TRUE(arena);
        steps(1);  // colliders join the simulation
    }

    // Colliders of the arena (active ones) that contain the point.
    std::vector<Collider2D*> collidersAt(Vec2 p) {
        std::vector<Collider2D*> out;
        for (Collider2D* c : world->findAll<Collider2D>(false))
            if (c->isActiveAndEnabled() && c->overlapPoint(p)) out.push_back(c);
        return out;
    }
    static bool isGround(const Collider2D* c) {
        const GameObject& o = c->gameObject();
        return !c->isTrigger && (o.layer() == 10 || o.layer() == 16) &&
               (o.compareTag("sol") || o.compareTag("rebond"));
    }

    std::string name;
    GameObject* arena = nullptr;
};

TEST_P(ArenaTemplateTest, BothStartsStandOnGroundWithNothingInTheWay) {
    EXPECT_EQ(arena->name, name);
    for (float side : {-1.0f, 1.0f}) {
        for (float dx : {-0.6f, 0.0f, 0.6f}) {
            float x = side * kStartX + dx;
            bool ground = false;
            for (Collider2D* c : collidersAt({x, -0.2f})) ground |= isGround(c);
            EXPECT_TRUE(ground) << name << ": no ground tagged sol or rebond under x = " << x;
            for (float y = 0.3f; y < 4.3f; y += 0.5f)
                for (Collider2D* c : collidersAt({x, y}))
                    ADD_FAILURE() << name << ": '" << c->gameObject().path()
                                  << "' is in the way of the fighter at (" << x << ", " << y << ")";
        }
    }
}

TEST_P(ArenaTemplateTest, EveryHazardCarriesItsOwnCollider) {
    // At a round end every endgame switches off its own colliders; one whose collider sits elsewhere
    // would go on deciding rounds during the end countdown.
    auto hazards = world->findAll<endgame>(false);
    ASSERT_FALSE(hazards.empty()) << name << " has no decisive hazard";
    for (endgame* e : hazards)
        EXPECT_FALSE(e->gameObject().getAll<Collider2D>().empty())
            << name << ": '" << e->gameObject().path() << "' decides rounds but has no collider of its own";
}

TEST_P(ArenaTemplateTest, NothingEndsTheRoundWhileTheFightersWaitAtTheirStarts) {
    for (auto [side, layer] : {std::pair{-1.0f, 8}, std::pair{1.0f, 11}}) {
        GameObject* body = solid(layer == 8 ? "Corps" : "Corps d", {side * kStartX, 1.5f}, {0.6f, 2.8f},
                                 layer, "membre", RigidbodyType2D::Dynamic);
        body->get<Rigidbody2D>()->constraints = RigidbodyConstraints2D::FreezeRotation;
    }
    steps(150);  // the start delay and then some; spinning pieces are still until step 150
    for (endgame* e : world->findAll<endgame>(false))
        EXPECT_FALSE(e->STOP) << name << ": '" << e->gameObject().path() << "' ended the round at the start";
}

TEST_P(ArenaTemplateTest, WhatAMoverCarriesTravelsWithIt) {
    // A carried piece with a body of its own would stay where it started while its carrier drives off.
    struct Piece {
        Collider2D* collider;
        MovibleObject* carrier;
        Vec2 start, carrierStart;
    };
    std::vector<Piece> pieces;
    for (MovibleObject* m : world->findAll<MovibleObject>(false)) m->timePauseActual = 1;  // set off now
    for (Collider2D* c : world->findAll<Collider2D>(false)) {
        for (GameObject* o = &c->gameObject(); o; o = o->parent())
            if (auto* m = o->get<MovibleObject>()) {
                pieces.push_back({c, m, c->bounds().center(), m->transform().position().xy()});
                break;
            }
    }
    steps(20);  // spinning pieces are still until step 150
    for (const Piece& p : pieces) {
        Vec2 carried = p.carrier->transform().position().xy() - p.carrierStart;
        Vec2 moved = p.collider->bounds().center() - p.start;
        EXPECT_LT(Vec2::distance(moved, carried), 1e-3f)
            << name << ": '" << p.collider->gameObject().path() << "' moved by (" << moved.x << ", "
            << moved.y << ") while its carrier moved by (" << carried.x << ", " << carried.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, ArenaTemplateTest, ::testing::Range(1, 32),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "Map" + std::to_string(i.param);
                         });

// The two arenas played with the scene's boundaries switched off hold the fight themselves.
class OpenArenaTest : public PropsTest {
  protected:
    GameObject* build(const std::string& name) {
        useContent(sourcePath("content"));
        std::optional<LoadError> err;
        GameObject* t = content->templateRoot(name, *world, err);
        EXPECT_TRUE(t) << err->text();
        GameObject* a = t ? world->instantiate(*t) : nullptr;
        steps(1);
        return a;
    }
    Collider2D* at(Vec2 p) {
        for (Collider2D* c : world->findAll<Collider2D>(false))
            if (c->isActiveAndEnabled() && c->overlapPoint(p)) return c;
        return nullptr;
    }
};

TEST_F(OpenArenaTest, TheTowerHasWallsAndARoofOfItsOwn) {
    ASSERT_TRUE(build("Map28"));
    for (Vec2 p : {Vec2{-15, 3}, Vec2{15, 3}, Vec2{-15, 40}, Vec2{15, 40}, Vec2{0, 63}}) {
        Collider2D* c = at(p);
        ASSERT_TRUE(c) << "nothing at (" << p.x << ", " << p.y << ")";
        EXPECT_TRUE(c->gameObject().compareTag("mur")) << c->gameObject().path();
    }
}

TEST_F(OpenArenaTest, WhoeverFallsOffTheColosseumLosesTheRound) {
    ASSERT_TRUE(build("Map29"));
    for (float x : {-60.0f, -18.0f, 0.0f, 18.0f, 60.0f}) {
        Collider2D* c = at({x, -32});
        ASSERT_TRUE(c) << "no bottom under x = " << x;
        EXPECT_TRUE(c->gameObject().get<endgame>()) << c->gameObject().path();
    }
}

}  // namespace
}  // namespace rc::test
