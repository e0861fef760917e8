// The effect pieces several weapons share: the bouncing laser's ring, the growing mound, the scoop
// that raises it and the seat that sets a raised rock on the ground.
#include <gmock/gmock.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "weapons/GroundSeat.h"
#include "weapons/Montagne.h"
#include "weapons/MontagneApp.h"
#include "weapons/rebondLaser.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Each test builds one piece by hand in the fixture's world and checks what it does on a
// collision, a step or an activation. The mound is the common thread: one test pins its growth,
// one the loading rule that keeps the growth bounded, and one its restart by the scoop.
class EffectPiecesTest : public WeaponTest {
  protected:
    // The object stays inactive until the three values are set, so the mound's first activation
    // already works with the test's numbers.
    Montagne* mound(const std::string& name, float maxTaille, float ratioWidth, float ratioGrowth) {
        GameObject* o = inactive(name);
        auto* m = o->add<Montagne>();
        m->Maxtaille = maxTaille;
        m->rationTaille = ratioWidth;
        m->rationGrossi = ratioGrowth;
        o->setActive(true);
        return m;
    }
};

TEST_F(EffectPiecesTest, TheLaserRingsOnTheGroundAndAnchorSurfacesOnly) {
    GameObject* o = inactive("Laser");
    auto* laser = o->add<rebondLaser>();
    laser->ColisionSound = clip("bounce");
    o->setActive(true);
    struct Case {
        int layer;
        int rings;
    };
    // One laser serves all the cases and no step runs between them, so the voices add up: 1, then
    // 2, then still 2 for the four silent layers.
    int expected = 0;
    for (Case c : {Case{10, 1}, Case{16, 1}, Case{11, 0}, Case{8, 0}, Case{12, 0}, Case{0, 0}}) {
        GameObject* other = world->createObject("Other");
        other->setLayer(c.layer);
        laser->onCollisionEnter(contact(*other, {{0, 0}}));
        expected += c.rings;
        EXPECT_EQ(playingVoices(), expected) << "layer " << c.layer;
    }
}

TEST_F(EffectPiecesTest, TheMoundGrowsTowardItsCeilingAndStartsOverOnEachActivation) {
    Montagne* m = mound("Mound", 1, 2, 10);
    // Each step adds 1 minus a tenth of the height: 1 + 0.9 = 1.9, then 1.9 + 0.81 = 2.71, then
    // 2.71 + 0.729 = 3.439. The gap to the ceiling of 10 shrinks by a tenth each step.
    const float heights[] = {0, 1, 1.9f, 2.71f, 3.439f};
    for (float h : heights) {
        steps(1);
        Vec3 s = m->transform().localScale();
        EXPECT_NEAR(s.y, h, 1e-4f);
        EXPECT_NEAR(s.x, h / 2, 1e-4f) << "width is the height over rationTaille";
    }
    steps(300);
    EXPECT_NEAR(m->taille, 10, 1e-3f) << "settles at Maxtaille x rationGrossi";

    m->gameObject().setActive(false);
    // Read without a step in between, so switching the mound off must itself clear both the height
    // and the scale.
    EXPECT_EQ(m->taille, 0);
    EXPECT_EQ(m->transform().localScale(), (Vec3{0, 0, 0}));
    m->gameObject().setActive(true);
    // Two steps, because the first after an activation still shows height 0 and the second shows
    // 1.
    steps(2);
    EXPECT_NEAR(m->transform().localScale().y, 1, 1e-4f) << "grows again from nothing";
}

TEST_F(EffectPiecesTest, AMoundThatCouldNeverSettleIsAContentError) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("rc_mound_" + std::to_string(::getpid()));
    // With the growth seen above, each step multiplies the gap to the ceiling by 1 - 1/ratio. At
    // 0.5 that is -1, so the height would swing between two values forever; at -2 it is 1.5, so
    // the gap would widen; at 0.51 it is about -0.96, so the swings die down. A ratio of 0 would
    // divide by zero.
    for (auto [ratio, fails] : {std::pair{"0", true}, {"0.5", true}, {"-2", true}, {"0.51", false}}) {
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes");
        std::ofstream(dir / "project.json") << R"({"scenes": ["S"]})";
        std::ofstream(dir / "scenes/S.json") << R"({"objects": [{"name": "Mound", "components": [
            {"type": "Montagne", "Maxtaille": 1, "rationGrossi": )"
                                             << ratio << "}]}]}";
        // A new world for each case, so that a load error from the case before cannot be mistaken
        // for this one's.
        world = std::make_unique<World>(7);
        world->log().setEcho(false);
        useContent(dir.string());
        EXPECT_EQ(world->loadSceneNow("S"), !fails) << ratio;
        if (!fails) continue;
        ASSERT_TRUE(world->loadError()) << ratio;
        EXPECT_EQ(world->loadError()->file, "scenes/S.json");
        EXPECT_EQ(world->loadError()->jsonPath, "/objects/0/components/0");
        EXPECT_THAT(world->loadError()->message, ::testing::HasSubstr("rationGrossi must be above 0.5"))
            << ratio;
    }
    fs::remove_all(dir);
}

TEST_F(EffectPiecesTest, TheScoopRaisesTheMoundWhereItLandsAndIsPutAway) {
    GameObject* carrier = world->createObject("Cone");
    carrier->transform().setRotation(40);
    Montagne* m = mound("Mound", 1, 2, 10);
    m->gameObject().setParent(carrier);
    m->transform().setLocalRotation(15);
    // Five steps bring the mound to about 3.4, so the height of 0 checked at the end can only come
    // from a restart.
    steps(5);
    GameObject* solid = inactive("MoundSolid");
    solid->add<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    solid->add<Montagne>()->rationGrossi = 10;
    solid->setActive(true);

    GameObject* scoopObject = inactive("Scoop");
    scoopObject->transform().setPosition({3, -1, 0});
    auto* scoop = scoopObject->add<MontagneApp>();
    scoop->Montagne = &m->gameObject();
    scoop->MontagneCollision = solid;
    scoopObject->setActive(true);

    GameObject* ground = world->createObject("Ground");
    // The contact point lies at y = -1.2 but the scoop at y = -1. The checks below expect -1: the
    // pieces go to the scoop's own position, not to the point it touched.
    scoop->onCollisionEnter(contact(*ground, {{3, -1.2f}}));
    EXPECT_FALSE(scoopObject->activeSelf());
    for (GameObject* o : {&m->gameObject(), solid}) {
        EXPECT_TRUE(o->activeSelf()) << o->name;
        EXPECT_NEAR(o->transform().position().x, 3, 1e-4f) << o->name;
        EXPECT_NEAR(o->transform().position().y, -1, 1e-4f) << o->name;
        EXPECT_NEAR(o->transform().rotation(), 0, 1e-3f) << o->name << " stands upright on a tilted carrier";
    }
    EXPECT_EQ(m->taille, 0) << "restarted, so it grows from nothing";
    // No step has run since the collision, so the body must be moved together with the transform
    // rather than catch up later.
    EXPECT_NEAR(solid->get<Rigidbody2D>()->position().x, 3, 1e-4f) << "its body moves with it";
}

TEST_F(EffectPiecesTest, ARaisedRockSitsOnTheGroundBelowOrAboveWhereItStarts) {
    // A floor whose top is y = 0 from x = -10 to 10, with a fighter's part standing on it at x = 5.
    GameObject* floor = addBody("Floor", 10, "sol", {0, -1});
    floor->get<Rigidbody2D>()->bodyType = RigidbodyType2D::Static;
    floor->get<BoxCollider2D>()->size = {20, 2};
    addBody("Corps", 8, "Untagged", {5, 0.5f})->get<BoxCollider2D>()->size = {1, 1};
    steps(1);
    struct Case {
        Vec2 start;
        float seatY;
    };
    // In turn: a start above the floor, one 0.4 inside it that must be raised, one above the
    // fighter's part, which must not count as ground (its top is at y = 1, yet the seat is 0), and
    // one past the floor's edge at x = 10, where the rock stays at its own height of 3.
    for (Case c : {Case{{0, 3}, 0}, Case{{0, -0.4f}, 0}, Case{{5, 3}, 0}, Case{{15, 3}, 3}}) {
        GameObject* rock = inactive("Rock");
        rock->add<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        rock->add<GroundSeat>();
        rock->transform().setPosition(Vec3(c.start));
        rock->setActive(true);
        Vec2 at = rock->transform().position().xy();
        EXPECT_NEAR(at.x, c.start.x, 1e-5f) << "from " << c.start.y;
        // The seat is found to within one probe step, and the next check allows that error only
        // upwards.
        EXPECT_NEAR(at.y, c.seatY, GroundSeat::kProbeStep + 1e-4f)
            << "from " << c.start.x << ", " << c.start.y;
        EXPECT_GE(at.y, c.seatY) << "not inside the ground";
        EXPECT_NEAR(rock->get<Rigidbody2D>()->position().y, at.y, 1e-5f) << "its body goes with it";
        world->destroy(rock);
    }
}

}  // namespace
}  // namespace rc::test
