// The survival level generator and its jump pads: the ground line, the platform rows, the seed, and
// pads that climb out of the ground they were dropped into.
#include "combat/skinad.h"
#include "platform/physics/physics_world.h"
#include "survival/PropulseurPosition.h"
#include "survival/SurvivorMapGeneration.h"
#include "survival/survival_fixture.h"

namespace rc::test {
namespace {

class TerrainTest : public SurvivalTest {
  protected:
    SurvivorMapGeneration* generate(uint64_t seed) {
        // A new world for each call leaves no pieces of an earlier level behind and restarts the
        // random numbers from the seed. The old world is gone, so pointers into it must not be
        // kept.
        world = std::make_unique<World>(seed);
        world->log().setEcho(false);
        GameObject* o = inactive("Generateur");
        auto* g = o->add<SurvivorMapGeneration>();
        g->EscalierMonte = templateNamed("up");
        g->EscalierStable = templateNamed("flat");
        g->EscalierDescend = templateNamed("down");
        g->Propulseur = templateNamed("pad");
        g->Plateform = templateNamed("platform");
        // The level is built during this switch-on, and the tests read it without a step, so all
        // five templates have to be linked first.
        o->setActive(true);
        return g;
    }

    // The ground pieces in the order they were laid.
    std::vector<GameObject*> ground() {
        std::vector<GameObject*> out;
        for (auto& o : world->objects())
            if (!o->isTemplate() && (o->name == "up" || o->name == "flat" || o->name == "down"))
                out.push_back(o.get());
        return out;
    }
    static float x(GameObject* o) { return o->transform().position().x; }
};

TEST_F(TerrainTest, GroundLineRisesStaysFallsAndLeavesAGapUntilItEndsOnARise) {
    for (uint64_t seed : {1, 2, 3, 17, 99, 1234}) {
        generate(seed);
        auto g = ground();
        ASSERT_GE(g.size(), 6u) << "seed " << seed;
        EXPECT_EQ(g[0]->name, "up");
        // Pieces lie 17.66 apart: the first at 17.66, then 2 x 17.66 = 35.32 and 3 x 17.66 =
        // 52.98.
        EXPECT_FLOAT_EQ(x(g[0]), 17.66f);
        EXPECT_EQ(g[1]->name, "flat");
        EXPECT_FLOAT_EQ(x(g[1]), 35.32f);
        EXPECT_EQ(g[2]->name, "down");
        EXPECT_FLOAT_EQ(x(g[2]), 52.98f);
        const char* cycle[] = {"up", "flat", "down"};
        for (size_t i = 1; i < g.size(); ++i) {
            // The remainder gives the expected kind: piece 3 is "up" again, piece 4 "flat", piece
            // 5 "down".
            EXPECT_EQ(g[i]->name, cycle[i % 3]) << "seed " << seed << " piece " << i;
            float step = x(g[i]) - x(g[i - 1]);
            // A gap follows only a falling piece. After the first one at 52.98, the next rise lies
            // between 82.98 and 111.98.
            if (g[i - 1]->name == "down") {
                EXPECT_GE(step, 30) << "the gap";
                EXPECT_LE(step, 59);
            } else {
                EXPECT_NEAR(step, 17.66f, 1e-3f);
            }
            Vec3 p = g[i]->transform().position();
            EXPECT_FLOAT_EQ(p.y, 1.5f);
            EXPECT_FLOAT_EQ(p.z, 6.1f);
        }
        EXPECT_EQ(g.back()->name, "up") << "the line always ends rising";
        // 222.34 is 240 - 17.66, so the last piece starts no more than one piece length before
        // 240, the limit the platforms stay under as well.
        EXPECT_GE(x(g.back()), 222.34f - 1e-3f);
    }
}

TEST_F(TerrainTest, EveryRowHoldsPlatformsThirtyToSixtyNineApartUpToTheEnd) {
    for (uint64_t seed : {1, 2, 3, 17, 99, 1234}) {
        generate(seed);
        std::map<float, std::vector<float>> rows;
        // Platforms are grouped by their exact height, so even a tiny difference in y would make a
        // fourth row and fail the count. The map sorts the rows from low to high, in the order of
        // the heights below.
        for (GameObject* p : live("platform")) rows[p->transform().position().y].push_back(x(p));
        ASSERT_EQ(rows.size(), 3u) << "seed " << seed;
        const float heights[] = {15, 30, 45};
        int i = 0;
        for (auto& [height, xs] : rows) {
            EXPECT_FLOAT_EQ(height, heights[i++]);
            ASSERT_FALSE(xs.empty());
            EXPECT_LT(xs.back(), 240);
            // The distances are taken in scene order, so this also shows that each row is laid
            // from left to right.
            for (size_t k = 1; k < xs.size(); ++k) {
                EXPECT_GE(xs[k] - xs[k - 1], 30 - 1e-3f);
                EXPECT_LE(xs[k] - xs[k - 1], 69 + 1e-3f);
            }
        }
        for (GameObject* pad : live("pad"))
            EXPECT_FLOAT_EQ(pad->transform().rotation(), 90) << "turned a quarter";
    }
}

TEST_F(TerrainTest, TheSameSeedBuildsTheSameLevel) {
    auto layout = [&](uint64_t seed) {
        generate(seed);
        std::vector<std::pair<std::string, Vec3>> out;
        // The generator itself is left out, so only what it built is compared, by name and exact
        // position.
        for (auto& o : world->objects())
            if (!o->isTemplate() && o->name != "Generateur")
                out.emplace_back(o->name, o->transform().position());
        return out;
    };
    auto a = layout(5);
    EXPECT_EQ(a, layout(5));
    EXPECT_NE(a, layout(6));
}

TEST_F(TerrainTest, ReleasesTheLiveFightersButLeavesTemplatesFrozen) {
    world = std::make_unique<World>(1);
    world->log().setEcho(false);
    addGameManager();
    GameObject* part = addBody("Corps", 8);
    part->add<skinad>();
    part->get<Rigidbody2D>()->constraints = RigidbodyConstraints2D::FreezeAll;
    GameObject* stored = addBody("Corps", 8);
    stored->add<skinad>();
    stored->get<Rigidbody2D>()->constraints = RigidbodyConstraints2D::FreezeAll;
    // Both bodies are frozen in the same way and differ only in this mark, so it alone can explain
    // why one is released.
    world->markTemplate(*stored);

    GameObject* o = inactive("Generateur");
    // No templates are linked this time, as only the release of the fighters is under test.
    o->add<SurvivorMapGeneration>();
    o->setActive(true);
    EXPECT_EQ(part->get<Rigidbody2D>()->constraints, RigidbodyConstraints2D::None);
    EXPECT_EQ(stored->get<Rigidbody2D>()->constraints, RigidbodyConstraints2D::FreezeAll)
        << "a template outlives the run";
}

// A pad as the generator drops it: a dynamic, weightless body with its push area as a trigger.
class PadTest : public SurvivalTest {
  protected:
    GameObject* pad(Vec2 at) {
        GameObject* o = inactive("Propulseur");
        o->setLayer(10);
        o->transform().setPosition(Vec3(at));
        // The quarter turn swaps the box's sides: 1.6 x 3 becomes 3 wide and 1.6 high, and the
        // offset of 0.8 now points up. The area thus runs from the object's own y to 1.6 above it,
        // which is why bottom can return the position.
        o->transform().setRotation(90);
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        auto* box = o->add<BoxCollider2D>();
        box->isTrigger = true;
        box->size = {1.6f, 3};
        box->offset = {0.8f, 0};
        o->add<PropulseurPosition>();
        o->setActive(true);
        return o;
    }
    GameObject* ground(const std::string& tag, float top) {
        GameObject* g = world->createObject("Sol");
        g->tag = tag;
        g->setLayer(10);
        // The box is 4 high and centred 2 below top, so its upper edge lies at top.
        g->transform().setPosition({0, top - 2, 0});
        g->add<BoxCollider2D>()->size = {20, 4};
        return g;
    }
    // The bottom of the pad's push area, which the climb brings just clear of the ground.
    static float bottom(GameObject* p) { return p->transform().position().y; }
};

TEST_F(PadTest, APadInsideGroundClimbsUntilFreeThenStays) {
    struct Case {
        const char* tag;
        bool climbs;
    };
    for (Case c : {Case{"sol", true}, Case{"rebond", true}, Case{"mur", false}}) {
        world = std::make_unique<World>(1);
        world->log().setEcho(false);
        ground(c.tag, 5);
        // The ground reaches from 1 to 5 and the push area from 1.5 to 3.1, so the pad starts
        // wholly inside. It has to climb 3.5, which takes 7 steps of 0.5, well within the 60
        // given.
        GameObject* p = pad({0, 1.5f});
        steps(60);
        if (c.climbs) {
            EXPECT_GE(bottom(p), 5) << c.tag;
            EXPECT_LE(bottom(p), 5.5f) << c.tag << ": no further than the last half step";
        } else {
            EXPECT_FLOAT_EQ(bottom(p), 1.5f) << c.tag << " is no ground";
        }
    }
}

TEST_F(PadTest, APadStopsMovingAfterItsFirstTwoHundredSteps) {
    GameObject* p = pad({0, 20});
    // With no ground nearby the pad stays at 20 while its countdown runs out, reaching 0 after
    // these 200 steps.
    steps(200);
    EXPECT_EQ(p->get<PropulseurPosition>()->time, 0);
    // This ground spans 21 to 25 and the push area 20 to 21.6, so they do overlap; only the
    // finished countdown keeps the pad from climbing.
    ground("sol", 25);  // ground appears around it too late
    steps(20);
    EXPECT_FLOAT_EQ(bottom(p), 20);
    EXPECT_EQ(p->get<PropulseurPosition>()->time, -4) << "the countdown stops at -4";
}

// The shipped survival arena: once the pads' placement time is over, none is left inside the ground.
TEST_F(PadTest, OnTheShippedLevelNoPadRestsInsideTheGround) {
    useContent(sourcePath("content"));
    // The instance is static and outlives a test's world, so it is cleared before the scene brings
    // its own GameManager.
    GameManager::instance = nullptr;
    ASSERT_TRUE(world->loadSceneNow("duel")) << world->loadError()->text();
    GameManager* gm = world->find("GameManager")->get<GameManager>();
    // Survival is set before the first step, so the scene's first steps already run in that mode.
    gm->Survival = true;
    // Ten steps more than the 200 in which a pad may still move.
    steps(210);
    auto pads = world->findAll<PropulseurPosition>(false, false);
    // Without this the loop below could pass by checking no pads at all.
    ASSERT_GT(pads.size(), 5u);
    auto& physics = world->service<PhysicsWorld>();
    for (PropulseurPosition* pad : pads) {
        EXPECT_LE(pad->time, 0);
        const Vec3 at = pad->transform().position();
        // Nine points sample the turned push area, 3 wide and 1.6 high. They lie just inside its
        // edges (1.4 of 1.5 to each side, 0.05 to 1.55 in height), so a pad that merely touches
        // the ground is not reported.
        for (float dx : {-1.4f, 0.0f, 1.4f})
            for (float dy : {0.05f, 0.8f, 1.55f})
                for (Collider2D* c : physics.overlapPointAll({at.x + dx, at.y + dy})) {
                    const GameObject& o = c->gameObject();
                    if (o.name == "Bloc") continue;  // a dropped block may be passing by
                    EXPECT_FALSE(o.compareTag("sol") || o.compareTag("rebond"))
                        << "the pad at " << at.x << ", " << at.y << " rests inside " << o.name;
                }
    }
}

}  // namespace
}  // namespace rc::test
