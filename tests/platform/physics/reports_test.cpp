// Contact and trigger reports: contents on a known impact, who hears them and in what order, and
// handlers that change the world while reports are being delivered.
#include "physics_fixture.h"

namespace rc::test {
namespace {

class PhysicsReports : public PhysicsFixture {};

// A unit box falling at 5 m/s without gravity onto flat ground lands flat at x = 2.
TEST_F(PhysicsReports, ImpactCarriesPointsNormalsAndRelativeVelocityForBothSides) {
    GameObject* g = ground(0);
    GameObject* b = box("Box", {2, 0.55f}, {1, 1}, RigidbodyType2D::Dynamic, 0);
    auto* rb = b->get<Rigidbody2D>();
    rb->velocity = {0, -5};
    ReportListener* onBox = listen(b);
    ReportListener* onGround = listen(g);

    for (int i = 0; i < 5 && onBox->enters.empty(); ++i) step();
    ASSERT_EQ(onBox->enters.size(), 1u);
    ASSERT_EQ(onGround->enters.size(), 1u);

    const Collision2D& c = onBox->enters[0];
    EXPECT_EQ(c.gameObject, g);
    EXPECT_EQ(c.collider, g->get<Collider2D>());
    EXPECT_EQ(c.otherCollider, b->get<Collider2D>());
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.otherRigidbody, rb);
    ASSERT_EQ(c.contacts.size(), 2u);
    float xs[2] = {c.contacts[0].point.x, c.contacts[1].point.x};
    std::sort(xs, xs + 2);
    EXPECT_NEAR(xs[0], 1.5f, 0.02f);
    EXPECT_NEAR(xs[1], 2.5f, 0.02f);
    for (const ContactPoint2D& p : c.contacts) {
        EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
        EXPECT_NEAR(p.normal.x, 0.0f, 1e-5f);
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-5f);  // away from the ground, into the box
    }
    EXPECT_NEAR(c.relativeVelocity.x, 0.0f, 1e-4f);
    EXPECT_NEAR(c.relativeVelocity.y, 5.0f, 1e-3f);  // the ground's velocity minus the box's

    const Collision2D& cg = onGround->enters[0];
    EXPECT_EQ(cg.gameObject, b);
    EXPECT_EQ(cg.rigidbody, rb);
    EXPECT_EQ(cg.otherRigidbody, nullptr);
    ASSERT_EQ(cg.contacts.size(), 2u);
    EXPECT_NEAR(cg.contacts[0].normal.y, -1.0f, 1e-5f);
    EXPECT_NEAR(cg.relativeVelocity.y, -5.0f, 1e-3f);
    EXPECT_EQ(count(reports, "Box:enter:Ground"), 1);
    EXPECT_EQ(count(reports, "Ground:enter:Box"), 1);

    // Lifted off: one exit each, with no contact points.
    rb->velocity = {0, 3};
    reports.clear();
    step(10);
    EXPECT_EQ(count(reports, "Box:exit:Ground"), 1);
    EXPECT_EQ(count(reports, "Ground:exit:Box"), 1);
    ASSERT_EQ(onBox->exits.size(), 1u);
    EXPECT_TRUE(onBox->exits[0].contacts.empty());
    EXPECT_EQ(onBox->exits[0].gameObject, g);
}

// A blade collider on a child of the weapon's body: the blade's object hears first, then the body's.
TEST_F(PhysicsReports, ColliderObjectThenBodyObjectBothHear) {
    ground(0);
    GameObject* weapon = object("Weapon", {0, 1});
    body(weapon, RigidbodyType2D::Dynamic);
    GameObject* blade = object("Blade", {0, 0.6f}, 0, weapon);
    boxCollider(blade, {0.1f, 1.0f});
    listen(blade);
    listen(weapon);
    step(60);
    auto first = std::find(reports.begin(), reports.end(), "Blade:enter:Ground");
    auto second = std::find(reports.begin(), reports.end(), "Weapon:enter:Ground");
    ASSERT_NE(first, reports.end());
    ASSERT_NE(second, reports.end());
    EXPECT_LT(first, second);
    EXPECT_EQ(count(reports, "Blade:enter:Ground"), 1);
    EXPECT_EQ(count(reports, "Weapon:enter:Ground"), 1);
}

// Several boxes landing in the same steps report in one order, run after run.
TEST(PhysicsReportOrder, SameWorldSameOrder) {
    auto run = [] {
        World world{3};
        world.log().setEcho(false);
        std::vector<std::string> log;
        auto make = [&](const std::string& name, Vec2 pos, Vec2 size, bool dynamic) {
            GameObject* o = world.createObject(name);
            o->transform().setPosition({pos.x, pos.y, 0});
            if (dynamic) o->add<Rigidbody2D>();
            o->add<BoxCollider2D>()->size = size;
            o->get<BoxCollider2D>()->onFieldsChanged();
            o->add<ReportListener>()->log = &log;
        };
        make("Ground", {0, -0.5f}, {30, 1}, false);
        for (int i = 0; i < 6; ++i)
            make("Box" + std::to_string(i), {i * 1.5f - 4, 1.0f + 0.3f * i}, {1, 1}, true);
        for (int i = 0; i < 120; ++i) world.step();
        return log;
    };
    std::vector<std::string> a = run(), b = run();
    EXPECT_GE(a.size(), 12u);
    EXPECT_EQ(a, b);
}

TEST_F(PhysicsReports, TriggerEntersStaysEveryStepAndExits) {
    GameObject* zone = box("Zone", {0, 0}, {2, 2});
    zone->get<BoxCollider2D>()->isTrigger = true;
    GameObject* ball = object("Ball", {-3, 0});
    Rigidbody2D* rb = body(ball, RigidbodyType2D::Dynamic, 0);
    ball->add<CircleCollider2D>()->radius = 0.25f;
    rb->velocity = {5, 0};  // 0.1 m a step: inside for about 25 steps
    listen(zone);
    listen(ball);
    step(120);
    EXPECT_EQ(count(reports, "Zone:triggerEnter:Ball"), 1);
    EXPECT_EQ(count(reports, "Ball:triggerEnter:Zone"), 1);
    EXPECT_EQ(count(reports, "Zone:triggerExit:Ball"), 1);
    EXPECT_EQ(count(reports, "Ball:triggerExit:Zone"), 1);
    int stays = count(reports, "Zone:triggerStay:Ball");
    EXPECT_GE(stays, 20);
    EXPECT_LE(stays, 30);
    EXPECT_EQ(stays, count(reports, "Ball:triggerStay:Zone"));
    auto enter = std::find(reports.begin(), reports.end(), "Zone:triggerEnter:Ball");
    auto stay = std::find(reports.begin(), reports.end(), "Zone:triggerStay:Ball");
    auto exit = std::find(reports.begin(), reports.end(), "Zone:triggerExit:Ball");
    EXPECT_LT(enter, stay);
    EXPECT_LT(stay, exit);
    EXPECT_EQ(std::find(exit, reports.end(), "Zone:triggerStay:Ball"), reports.end());
    EXPECT_FALSE(zone->get<Collider2D>()->isTouching(*ball->get<Collider2D>()));
}

// Sensors carry no points: distance() gives where a trigger touched.
TEST_F(PhysicsReports, TriggerTouchPointFromDistance) {
    GameObject* zone = box("Zone", {0, 0}, {2, 2});
    zone->get<BoxCollider2D>()->isTrigger = true;
    GameObject* ball = object("Ball", {3, 0});
    body(ball, RigidbodyType2D::Kinematic);
    ball->add<CircleCollider2D>()->radius = 0.5f;
    ColliderDistance2D d = ball->get<Collider2D>()->distance(*zone->get<Collider2D>());
    ASSERT_TRUE(d.isValid);
    EXPECT_NEAR(d.distance, 1.5f, 1e-3f);
    EXPECT_NEAR(d.pointA.x, 2.5f, 1e-3f);
    EXPECT_NEAR(d.pointB.x, 1.0f, 1e-3f);
}

// A handler spawns a projectile and destroys what hit it: the new body is in Box2D at once, and the
// destroyed object is never reported again.
TEST_F(PhysicsReports, HandlersCreateAndDestroyBodies) {
    GameObject* g = ground(0);
    GameObject* rock = box("Rock", {0, 0.8f}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    GameObject* other = box("Other", {3, 0.8f}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    listen(other);
    ReportListener* onGround = listen(g);
    Rigidbody2D* spawned = nullptr;
    bool spawnedLiveInHandler = false;
    onGround->onEnter = [&](const Collision2D& c) {
        if (c.gameObject != rock || spawned) return;
        GameObject* p = object("Spawned", {0, 3});
        spawned = body(p);
        p->add<CircleCollider2D>()->radius = 0.2f;
        spawnedLiveInHandler = spawned->isSimulated() && p->get<Collider2D>()->attached();
        listen(p);
        world.destroy(rock);
    };
    step(80);
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawnedLiveInHandler);
    EXPECT_EQ(world.find("Rock"), nullptr);
    EXPECT_EQ(count(reports, "Ground:enter:Rock"), 1);
    EXPECT_EQ(count(reports, "Ground:exit:Rock"), 0);  // gone, so not reported further
    EXPECT_EQ(count(reports, "Spawned:enter:Ground"), 1);
    EXPECT_EQ(count(reports, "Other:enter:Ground"), 1);
    EXPECT_LT(spawned->position().y, 0.3f);  // it fell and landed like any body
}

// A handler that destroys its own object in a step with three reports for it: it hears the first
// only, and every partner still hears about its pair.
TEST_F(PhysicsReports, DestroyingItselfStopsItsReportsButNotThePartners) {
    GameObject* g = ground(0);
    GameObject* shell = box("Shell", {0, 0.1f}, {2, 0.2f}, RigidbodyType2D::Dynamic);
    GameObject* left = box("Left", {-0.6f, 0.4f}, {0.4f, 0.4f}, RigidbodyType2D::Dynamic);
    GameObject* right = box("Right", {0.6f, 0.4f}, {0.4f, 0.4f}, RigidbodyType2D::Dynamic);
    ReportListener* onShell = listen(shell);
    listen(g);
    listen(left);
    listen(right);
    onShell->onEnter = [&](const Collision2D&) { world.destroy(shell); };
    step(30);
    int heard = 0;
    for (const auto& r : reports)
        if (r.rfind("Shell:", 0) == 0) ++heard;
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(count(reports, "Ground:enter:Shell"), 1);
    EXPECT_EQ(count(reports, "Left:enter:Shell"), 1);
    EXPECT_EQ(count(reports, "Right:enter:Shell"), 1);
    EXPECT_EQ(count(reports, "Left:exit:Shell"), 0);
    EXPECT_EQ(count(reports, "Left:enter:Ground"), 1);  // fell onto the ground once the shell was gone
}

// A handler switches a collider off and moves another body to a layer the ground ignores: both pairs
// end, reported after the next step, and the world keeps stepping.
TEST_F(PhysicsReports, HandlersDisableAndReLayer) {
    Project p;
    p.collides[6] &= ~1u;
    p.collides[0] &= ~(1u << 6);
    world.setProject(p);
    GameObject* g = ground(0);
    GameObject* a = box("A", {-2, 0.5f}, {1, 1}, RigidbodyType2D::Dynamic);
    GameObject* b = box("B", {2, 0.5f}, {1, 1}, RigidbodyType2D::Dynamic);
    ReportListener* onGround = listen(g);
    onGround->onEnter = [&](const Collision2D& c) {
        if (c.gameObject == a) a->get<Collider2D>()->setEnabled(false);
        if (c.gameObject == b) b->setLayer(6);
    };
    step();
    EXPECT_EQ(count(reports, "Ground:enter:A"), 1);
    EXPECT_EQ(count(reports, "Ground:enter:B"), 1);
    step();
    EXPECT_EQ(count(reports, "Ground:exit:A"), 1);
    EXPECT_EQ(count(reports, "Ground:exit:B"), 1);
    step(30);
    EXPECT_LT(a->transform().position().y, 0.0f);
    EXPECT_LT(b->transform().position().y, 0.0f);
    EXPECT_EQ(reports.size(), 4u);
}

// A box resting on the ground is tossed up at each speed and lands again: a hop of a few millimetres
// keeps the one contact (Box2D alone ends it and begins it again); a real hop ends it and begins a
// new one.
struct Hop {
    float upSpeed;  // m/s
    int enters, exits;
    friend void PrintTo(const Hop& h, std::ostream* os) { *os << h.upSpeed << " m/s"; }
};
class PhysicsReportHops : public PhysicsFixture, public ::testing::WithParamInterface<Hop> {};

TEST_P(PhysicsReportHops, OnlyAHopPastTheContactOffsetIsANewContact) {
    GameObject* g = ground(0);
    GameObject* b = box("Box", {0, 0.5f}, {1, 1}, RigidbodyType2D::Dynamic);
    listen(b);
    step(30);
    ASSERT_EQ(count(reports, "Box:enter:Ground"), 1);
    reports.clear();
    b->get<Rigidbody2D>()->velocity = {0, GetParam().upSpeed};
    step(90);
    EXPECT_EQ(count(reports, "Box:enter:Ground"), GetParam().enters);
    EXPECT_EQ(count(reports, "Box:exit:Ground"), GetParam().exits);
    EXPECT_TRUE(b->get<Collider2D>()->isTouching(*g->get<Collider2D>()));
}

INSTANTIATE_TEST_SUITE_P(Speeds, PhysicsReportHops,
                         ::testing::Values(Hop{0.5f, 0, 0}, Hop{0.8f, 0, 0}, Hop{1.5f, 1, 1},
                                           Hop{3.0f, 1, 1}));

}  // namespace
}  // namespace rc::test
