// The free dashing sword: how it differs from the held sword (sticks, release, gauge, steering by
// position) and the hits it resolves itself.
#include "platform/render/line_renderer.h"
#include "weapons/EpeDoublePlayer.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Drives the sword through fake sticks and reads its public counters, its body position and the
// gauge line. A push sets the aim, a release may turn it into a dash, and the gauge held in
// Propulsion decides which; it fills toward negative values. Tests that need a dash first step
// past the warm-up, then push, step, lift and step again, since the sword sees a stick only when
// the world steps. The hit test skips the sticks and hands contacts straight to the sword.
class EpeDoublePlayerTest : public WeaponTest {
  protected:
    EpeDoublePlayer* makeEpe(bool player2, float propulsion = 0, bool active = true) {
        GameObject* o = inactive(player2 ? "Epee Rouge" : "Epee Bleue");
        o->setLayer(player2 ? 12 : 9);
        o->tag = "arme";
        auto* rb = o->add<Rigidbody2D>();
        // Without gravity, movement of the body comes from steering, dashing or leftover velocity,
        // which the position checks rely on.
        rb->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {1, 0.1f};
        line = world->createObject("Charge", o)->add<LineRenderer>();
        line->startColor = {0, 1, 1};
        // The gauge is read from the y of the second point, so the line needs both points before
        // the sword redraws it.
        line->positions = {{0, 0, 0}, {0, 0, 0}};
        gaz = world->createObject("Gaz", o);
        gaz->setActive(false);
        spark = inactive("Spark");
        auto* e = o->add<EpeDoublePlayer>();
        e->PlayerOneOrTwo = player2;
        e->rb = rb;
        e->speed = 5;
        e->speed2 = 10;
        e->chocpower = 2;
        e->leftJoystick = left;
        e->rightJoystick = right;
        e->Gaz = gaz;
        e->SwordCharge = line;
        e->collision = spark;
        e->Propulsion = propulsion;
        e->active = active;
        // Activated last, once the references and starting values are in place.
        o->setActive(true);
        return e;
    }
    // The sword must be active: an inactive one keeps timeFirsAtt at 0, and this loop would never
    // end.
    void warmUp(EpeDoublePlayer* e) {
        while (e->timeFirsAtt <= 101) steps(1);
    }
    Vec2 position(EpeDoublePlayer* e) const { return e->rb->position(); }

    LineRenderer* line = nullptr;
    GameObject* gaz = nullptr;
    GameObject* spark = nullptr;
};

TEST_F(EpeDoublePlayerTest, AsleepItDoesNothing) {
    EpeDoublePlayer* e = makeEpe(false, -3.4f, false);
    push(left, {0.25f, 0});
    // Longer than the 101-step warm-up, so an awake sword would be ready to dash by the time of
    // the release.
    steps(150);
    lift(left);
    steps(5);
    EXPECT_EQ(e->timeFirsAtt, 0);
    EXPECT_EQ(e->Powerhit, Vec2{});
    EXPECT_EQ(e->RecupHit, 0);
    EXPECT_FLOAT_EQ(e->Propulsion, -3.4f);
    EXPECT_EQ(position(e), Vec2{});
    // Called directly with a full gauge of -3.4: the line's end staying at 0 shows that sleep also
    // stops the drawing.
    e->recupstate();
    EXPECT_FLOAT_EQ(line->getPosition(1).y, 0) << "the gauge is not redrawn either";
}

TEST_F(EpeDoublePlayerTest, EachPlayerHasTheirOwnStickWhateverTheMenuSays) {
    struct Case {
        bool player2, onePlayer, leftUser, computer;
    };
    for (Case c : {Case{false, true, false, false}, Case{false, false, false, false},
                   Case{true, true, true, true}, Case{true, false, false, false}}) {
        gm->OnePlayer = c.onePlayer;
        gm->LeftUser = c.leftUser;
        bout2->AI = c.computer;
        // The computer's aim points down, unlike either stick, so reading it by mistake would show
        // in Powerhit.
        bout2->direction = {0, -1};
        EpeDoublePlayer* e = makeEpe(c.player2);
        // The sticks point different ways, so the result tells which one was read: left gives (0,
        // 0.5) and right gives (0.5, 0), twice the 0.25 push.
        push(left, {0, 0.25f});
        push(right, {0.25f, 0});
        steps(1);
        EXPECT_EQ(e->Powerhit, (c.player2 ? Vec2{0.5f, 0} : Vec2{0, 0.5f}))
            << "player2 " << c.player2 << " onePlayer " << c.onePlayer << " leftUser " << c.leftUser
            << " computer " << c.computer;
        world->destroy(&e->gameObject());
        steps(1);
    }
}

TEST_F(EpeDoublePlayerTest, WhenAReleaseDashes) {
    struct Case {
        float propulsion;
        bool fingerStaysDown;
        bool dashes;
    };
    // It dashes a notch before the gauge is full, and a stick back at its centre releases.
    for (Case c : {Case{-3.4f, false, true}, Case{-3.1f, false, true}, Case{-3.0f, false, false},
                   Case{-3.1f, true, true}, Case{-2.0f, true, false}}) {
        EpeDoublePlayer* e = makeEpe(false);
        warmUp(e);
        // Set after the warm-up because the gauge fills by itself while the world steps. The cases
        // put the limit between -3.0, which is refused, and -3.1, which dashes.
        e->Propulsion = c.propulsion;
        push(left, {0.25f, 0});
        steps(2);
        if (c.fingerStaysDown)
            push(left, {});
        else
            lift(left);
        steps(1);
        EXPECT_EQ(e->RecupHit == 100, c.dashes)
            << "gauge " << c.propulsion << " finger " << c.fingerStaysDown;
        EXPECT_EQ(gaz->activeSelf(), c.dashes);
        EXPECT_EQ(line->startColor == Color::black(), c.dashes) << "a spent gauge is drawn black";
        if (!c.dashes) {
            EXPECT_EQ(e->direction, Vec2{}) << "a release that starts nothing clears the aim";
        }
        world->destroy(&e->gameObject());
        // In the cases where the finger stays down the stick is still held here, and the next
        // sword must start with it free.
        lift(left);
        steps(1);
    }
}

TEST_F(EpeDoublePlayerTest, TheGaugeFillsByThreeTenthsAndSettlesAtFull) {
    EpeDoublePlayer* e = makeEpe(false);
    std::vector<float> values;
    float last = e->Propulsion;
    for (int step = 1; step <= 400; ++step) {
        steps(1);
        // Keeps a value only when the gauge changes, so the list holds the notches and not the 400
        // steps.
        if (e->Propulsion != last) values.push_back(last = e->Propulsion);
    }
    // Twelve notches of 0.3 run past full to -3.6, and a thirteenth change brings the gauge back
    // to -3.4, where it stays.
    ASSERT_EQ(values.size(), 13u);
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(values[k], -0.3f * (k + 1), 1e-4f) << "notch " << k + 1;
    EXPECT_FLOAT_EQ(values[12], -3.4f);
    EXPECT_FLOAT_EQ(line->getPosition(1).y, -3.4f);
}

TEST_F(EpeDoublePlayerTest, SteersAndDashesByPosition) {
    EpeDoublePlayer* e = makeEpe(false, -3.4f);
    warmUp(e);
    push(left, {0, 0.25f});
    Vec2 p0 = position(e);
    steps(1);
    EXPECT_NEAR(position(e).y - p0.y, 5 * dt(), 1e-4f) << "the normalised aim times speed, each step";
    EXPECT_NEAR(position(e).x, p0.x, 1e-5f);

    // Three steps of clash lock are used up by the three steps below, with the stick still pushed
    // up the whole time.
    e->choctime = 3;
    e->rb->velocity = {};  // a positional move leaves the body coasting
    p0 = position(e);
    steps(3);
    EXPECT_NEAR((position(e) - p0).length(), 0, 1e-5f) << "a clash locks the steering";
    EXPECT_EQ(e->choctime, 0);

    push(left, {0.25f, 0});
    steps(1);
    lift(left);
    steps(1);
    ASSERT_EQ(e->RecupHit, 100);
    push(left, {0, -0.25f});  // ignored while the dash holds the aim
    p0 = position(e);
    steps(1);
    // The dash uses the raw 0.5 and not a unit aim, so 0.5 x 10 covers the same distance as
    // steering at 5. The move along x instead of y is what tells them apart.
    EXPECT_NEAR(position(e).x - p0.x, 0.5f * 10 * dt(), 1e-4f) << "Powerhit times speed2";
    EXPECT_NEAR(position(e).y, p0.y, 1e-5f);
}

TEST_F(EpeDoublePlayerTest, TheRefillingGaugeDoesNotHoldTheAim) {
    EpeDoublePlayer* e = makeEpe(false, -3.4f);
    warmUp(e);
    push(left, {0.25f, 0});
    steps(1);
    lift(left);
    steps(1);
    ASSERT_EQ(e->RecupHit, 100);
    // Bounds the wait, so a gauge that never reaches zero fails the next assertion instead of
    // hanging the run.
    int guard = 0;
    while (!e->zeroAtteintGaz && ++guard < 200) steps(1);
    ASSERT_TRUE(e->zeroAtteintGaz);
    while (e->RecupHit >= 30) steps(1);  // the spent dash no longer holds the aim
    // The dash went sideways, so an upward aim can only come from this new push.
    push(left, {0, 0.25f});
    steps(2);
    EXPECT_TRUE(e->zeroAtteintGaz) << "still refilling";
    EXPECT_EQ(e->Powerhit, (Vec2{0, 0.5f}));
    Vec2 p0 = position(e);
    steps(1);
    EXPECT_GT(position(e).y, p0.y) << "and it steers while it refills";
}

TEST_F(EpeDoublePlayerTest, ItResolvesItsOwnHits) {
    // For "arme" the force is speed plus chocpower, 30 + 2 = 32, and the lock is two thirds of the
    // speed: 30 gives 20, 105 gives 70, and 300 would give 200 but stops at 70. For "pointfaible"
    // the force is two sevenths of the speed, 14 giving 4 and 42 giving 12. A spark already
    // showing halves the force on "membre" and "tete", 11 to 5.5 and 15 to 7.5.
    struct Case {
        const char* tag;
        float speed;
        bool sparkAlready;
        Vec2 force;  // per contact point 1 m to the right
        int choctime;
        bool sparks;
    };
    // chocpower 2.
    const Case cases[] = {
        {"arme", 30, false, {32, 0}, 20, true},
        {"arme", 3.75f, false, {5.75f, 0}, 2, false},  // 2.5 steps rounds to even
        {"arme", 105, false, {107, 0}, 70, true},
        {"arme", 300, false, {302, 0}, 70, true},
        {"pointfaible", 14, false, {4, 0}, 0, false},
        {"pointfaible", 42, false, {12, 0}, 0, true},
        {"membre", 0, false, {11, 0}, 0, true},
        {"membre", 0, true, {5.5f, 0}, 0, true},
        {"tete", 10, false, {15, 0}, 0, true},
        {"tete", 10, true, {7.5f, 0}, 0, true},
        {"Untagged", 50, false, {0, 0}, 0, false},
    };
    EpeDoublePlayer* e = makeEpe(false);
    int n = 0;
    for (const Case& c : cases) {
        // Each part stands 10 m further up, clear of the sword and of the earlier parts, so only
        // the handed contact pushes it.
        GameObject* part = addBody("Part", 11, c.tag, {0, 10.0f * static_cast<float>(++n)});
        spark->setActive(c.sparkAlready);
        // One sword serves all the rows, so the lock and the remembered body are cleared to keep
        // one hit from passing for the next.
        e->choctime = 0;
        e->rbautre = nullptr;
        Vec2 here = e->transform().position().xy();
        // The speed runs along y while the contact lies along x. The force is expected on x alone,
        // so its direction comes from the contact point and the speed only sets its size.
        e->onCollisionEnter(contact(*part, {here + Vec2{1, 0}}, {0, c.speed}));
        EXPECT_EQ(e->choctime, c.choctime) << c.tag << " at " << c.speed;
        EXPECT_EQ(spark->activeSelf(), c.sparks) << c.tag << " at " << c.speed;
        EXPECT_EQ(e->rbautre.get(), c.force != Vec2{} ? part->get<Rigidbody2D>() : nullptr) << c.tag;
        e->active = false;  // keep the sword still while the struck part takes the force
        Vec2 v = velocityAfterStep(*part);
        e->active = true;
        // Velocity gained in one step divided by the step time is the acceleration, which reads as
        // the force for a body of mass 1.
        EXPECT_NEAR(v.x / dt(), c.force.x, 1e-2f) << c.tag << " at " << c.speed;
        EXPECT_NEAR(v.y / dt(), c.force.y, 1e-2f) << c.tag << " at " << c.speed;
    }
}

}  // namespace
}  // namespace rc::test
