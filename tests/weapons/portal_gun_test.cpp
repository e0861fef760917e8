// The portal gun and its portals: shots alternate, a fighter comes out at the paired portal with its
// pose kept and solid again 9 steps later, loose objects pass at once, and the locks after a pass.
#include "combat/DestroyInTime.h"
#include "fighters/Pied.h"
#include "game_state/scene_names.h"
#include "game_state/teleportable.h"
#include "platform/physics/capsule_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "weapons/Portal.h"
#include "weapons/PortalGun.h"
#include "weapons/teleport.h"
#include "weapons/weapon_fixture.h"
#include "weapons/weapon_pose.h"

namespace rc::test {
namespace {

// Links two portals and feeds colliders straight to onTriggerEnter, then steps the world to follow
// the timed part of a pass. A stands at the origin and B at (10, 5), so a carried part is told
// from one that stayed by its x. A fighter is carried as a whole, made intangible and released
// after a count of steps, while a teleportable object is finished within the call. One test reuses
// the pair as the gun's shots, and another tries teleport, which moves a fighter without portals.
class PortalTest : public WeaponTest {
  protected:
    // Both portals must exist before either can name its partner, so they are made inactive,
    // linked, and only then switched on.
    void SetUp() override {
        WeaponTest::SetUp();
        a = makePortal("Portal A", {0, 0});
        b = makePortal("Portal B", {10, 5});
        a->AutrePortal = &b->gameObject();
        b->AutrePortal = &a->gameObject();
        // Arrivals at B are placed at (10, 5) + (0, 0.5) = (10, 5.5), the exit that the tests
        // below compare with.
        b->DistanceToTeleport = {0, 0.5f, 0};
        a->gameObject().setActive(true);
        b->gameObject().setActive(true);
    }
    Portal* makePortal(const std::string& name, Vec2 at) {
        GameObject* o = inactive(name);
        o->transform().setPosition(Vec3(at));
        auto* rb = o->add<Rigidbody2D>();
        rb->bodyType = RigidbodyType2D::Kinematic;
        o->add<CapsuleCollider2D>()->isTrigger = true;
        GameObject* closed = world->createObject("Closed", o);
        Portal* p = o->add<Portal>();
        p->timeToDesactive = 400;
        p->PortalFermer = closed;
        return p;
    }
    // A three-part fighter: the parts keep their spacing through a pass.
    GameObject* makeFighter(Vec2 at) {
        // The tests rely on the order of the children: index 1 is the highest part and index 2 the
        // lowest, 2 units beneath it.
        GameObject* f = world->createObject("Perso 2");
        for (Vec2 d : {Vec2{0, 0}, Vec2{0, 1}, Vec2{0.5f, -1}}) {
            GameObject* part = addBody("part", 11, "Untagged", at + d, f);
            part->add<Pied>();
            part->get<Pied>()->haut = true;
        }
        return f;
    }
    static Collider2D& colliderOf(GameObject* o) { return *o->get<Collider2D>(); }
    static bool intangible(GameObject* o) { return o->layer() == layers::kGhost; }
    Portal *a = nullptr, *b = nullptr;
};

TEST_F(PortalTest, AFighterComesOutAtThePairedPortalWithItsPoseKeptAndSolidAgain9StepsLater) {
    GameObject* f = makeFighter({0.2f, 0.1f});
    auto parts = f->children();
    std::vector<Vec2> before;
    for (GameObject* p : parts) before.push_back(p->get<Rigidbody2D>()->position());

    // Entering with the middle part: it comes out at B, lifted so the lowest part stands at the exit.
    a->onTriggerEnter(colliderOf(parts[1]));
    // Traced through: the entering part goes from (0.2, 1.1) to x = 10 and the lowest from y =
    // -0.9 to 5.5, a rise of 6.4, so the parts end at (10, 6.5), (10, 7.5) and (10.5, 5.5).
    Vec2 exit{10, 5.5f};
    Vec2 entered = parts[1]->get<Rigidbody2D>()->position();
    EXPECT_NEAR(entered.x, exit.x, 1e-4f) << "at B, not near A";
    EXPECT_NEAR(parts[2]->get<Rigidbody2D>()->position().y, exit.y, 1e-4f) << "the lowest part at the exit";
    for (size_t i = 0; i < parts.size(); ++i) {
        Vec2 moved = parts[i]->get<Rigidbody2D>()->position() - entered;
        Vec2 was = before[i] - before[1];
        EXPECT_NEAR(Vec2::distance(moved, was), 0, 1e-4f) << "part " << i << " kept its place in the pose";
        EXPECT_TRUE(intangible(parts[i]));
        EXPECT_FALSE(parts[i]->get<Pied>()->haut) << "the jump lift is stopped";
        EXPECT_EQ(parts[i]->get<Rigidbody2D>()->constraints, RigidbodyConstraints2D::FreezeRotation);
    }
    EXPECT_EQ(a->TimeRecup, 50);
    EXPECT_EQ(b->TimeRecup, 50);
    EXPECT_EQ(a->ParentStick.get(), f);

    // The local name hides the fixture's steps(), hence this->steps below. The limit of 20 ends
    // the loop if the parts never turn solid.
    int steps = 0;
    while (intangible(parts[0]) && steps < 20) {
        this->steps(1);
        ++steps;
    }
    EXPECT_EQ(steps, 9);
    for (GameObject* p : parts) EXPECT_EQ(p->layer(), 11) << "back on its own layer";
    for (GameObject* p : parts) EXPECT_EQ(p->get<Rigidbody2D>()->constraints, RigidbodyConstraints2D::None);

    // Still locked: coming out at B does not send it back.
    b->onTriggerEnter(colliderOf(parts[0]));
    // A return would put it near x = 0, so half a unit leaves room for drift after the release
    // without hiding one.
    EXPECT_NEAR(parts[1]->get<Rigidbody2D>()->position().x, 10, 0.5f);
}

TEST_F(PortalTest, APairShotIntoTheArenaLeavesNoRoomAndTheFighterStays) {
    GameObject* ground = world->createObject("Limite Haut");
    ground->setLayer(10);
    ground->transform().setPosition({10, 6, 0});
    // The box spans y from 5 to 7 and so covers the exit at 5.5.
    ground->add<BoxCollider2D>()->size = {4, 2};
    // A step passes after each move of the box so that physics has its new place before the portal
    // looks for room.
    steps(1);
    GameObject* f = makeFighter({0, 0});
    a->onTriggerEnter(colliderOf(f->children()[0]));
    EXPECT_EQ(f->children()[0]->get<Rigidbody2D>()->position(), Vec2{});
    EXPECT_FALSE(intangible(f->children()[0]));
    EXPECT_EQ(a->TimeRecup, 0) << "nothing passed, nothing locked";
    // Moved clear of the exit, the ceiling still bounds the arena: a pair above it leads nowhere.
    ground->transform().setPosition({10, 5, 0});
    // Now the box spans 4.9 to 5.1, which leaves the exit at 5.5 free but above it. The refused
    // entry set no lock, so the same part can try again.
    ground->get<BoxCollider2D>()->size = {4, 0.2f};
    steps(1);
    a->onTriggerEnter(colliderOf(f->children()[0]));
    EXPECT_EQ(f->children()[0]->get<Rigidbody2D>()->position(), Vec2{}) << "the exit is above the ceiling";
    ground->transform().setPosition({10, 30, 0});
    steps(1);
    a->onTriggerEnter(colliderOf(f->children()[0]));
    EXPECT_NEAR(f->children()[0]->get<Rigidbody2D>()->position().x, 10, 1e-4f) << "with room, it passes";
}

TEST_F(PortalTest, ALooseObjectPassesAtOnceKeepingItsConstraintsAndOnlyThePairIsLocked) {
    GameObject* crate = addBody("crate", 0, "Untagged", {0, 0});
    crate->add<teleportable>();
    auto* body = crate->get<Rigidbody2D>();
    // Set along the very axis of travel: the pass still moves the crate from x = 0 to 10 and
    // leaves the constraint alone.
    body->constraints = RigidbodyConstraints2D::FreezePositionX;
    a->onTriggerEnter(colliderOf(crate));
    EXPECT_EQ(body->position(), (Vec2{10, 5.5f}));
    EXPECT_EQ(body->constraints, RigidbodyConstraints2D::FreezePositionX);
    EXPECT_TRUE(colliderOf(crate).enabled());
    // No step runs after the entry, so the crate is done within the call. Only the exit portal is
    // locked, for 15 against the fighter's 50 on both.
    EXPECT_EQ(a->TimeRecup, 0);
    EXPECT_EQ(b->TimeRecup, 15);
}

TEST_F(PortalTest, AClosedPairRefusesEntriesAndShowsTheClosedPicture) {
    GameObject* f = makeFighter({0, 0});
    b->gameObject().setActive(false);
    // The closed picture follows the partner's state during a step, so each switch of B needs one
    // before the check.
    steps(1);
    EXPECT_TRUE(a->PortalFermer->activeSelf());
    a->onTriggerEnter(colliderOf(f->children()[0]));
    EXPECT_EQ(f->children()[0]->get<Rigidbody2D>()->position(), Vec2{}) << "not carried";
    b->gameObject().setActive(true);
    steps(1);
    EXPECT_FALSE(a->PortalFermer->activeSelf());
}

TEST_F(PortalTest, ARoundEndingMidPassLeavesTheFighterFrozenAndAnExpiredPortalWaitsForTheRelease) {
    // Enabling this sprite is how the test signals the end of the round; the portal then leaves
    // FreezeAll on the parts where a normal pass gives back None.
    auto* message = world->createObject("EndMessage")->add<SpriteRenderer>();
    GameObject* f = makeFighter({0, 0});
    // 398 plus three steps is past the limit of 400 while the pass, nine steps long, is still
    // running.
    a->time = 398;
    a->onTriggerEnter(colliderOf(f->children()[0]));
    steps(3);
    EXPECT_TRUE(a->gameObject().activeSelf()) << "open while carrying, past its time";
    message->setEnabled(true);
    while (a->TimeUndoRotation > 0) steps(1);
    for (GameObject* p : f->children())
        EXPECT_EQ(p->get<Rigidbody2D>()->constraints, RigidbodyConstraints2D::FreezeAll);
    steps(1);
    EXPECT_FALSE(a->gameObject().activeSelf()) << "closed once it let go";
}

TEST_F(PortalTest, ThePortalGunShootsItsPortalsInTurnAtLeast20StepsApart) {
    for (Portal* p : {a, b}) {
        p->gameObject().setActive(false);
        auto* body = p->gameObject().get<Rigidbody2D>();
        body->bodyType = RigidbodyType2D::Dynamic;
        body->gravityScale = 0;
    }
    GameObject* o = inactive("PortalGun1");
    o->transform().setPosition({-3, 0, 0});
    auto* rb = o->add<Rigidbody2D>();
    rb->gravityScale = 0;
    auto* picture = o->add<SpriteRenderer>();
    PortalGun* g = o->add<PortalGun>();
    g->SuperBullet1 = &a->gameObject();
    g->SuperBullet2 = &b->gameObject();
    g->Speed = 5;
    g->leftJoystick = left;
    g->rightJoystick = right;
    g->gunsprite = picture;
    g->spGunSprite.resize(2);
    // The pictures go by TimePortal: 1, after B is shot, shows A as next, and 0, after A is shot,
    // shows B.
    g->spGunSprite[0].name = "next: B";
    g->spGunSprite[1].name = "next: A";
    o->setActive(true);
    // The gun fires on the release. One shot takes three steps, too few to outlast the 20 between
    // shots when the next follows at once.
    auto shot = [&] {
        push(left, {0.25f, 0});
        steps(2);
        lift(left);
        steps(1);
    };
    while (g->timeFirsAtt <= 101) steps(1);
    shot();
    EXPECT_TRUE(b->gameObject().activeSelf()) << "the second portal goes first";
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(g->TimePortal, 1);
    EXPECT_EQ(g->BulletSpeed.x, -5);
    EXPECT_EQ(picture->sprite.name, "next: A") << "the gun shows the next portal";
    EXPECT_LT(b->gameObject().get<Rigidbody2D>()->velocity.x, 0) << "shot out along the gun's back axis";
    shot();
    EXPECT_FALSE(a->gameObject().activeSelf()) << "a release within 20 steps shoots nothing";
    while (g->Cooldown > 0) steps(1);
    // The refused release didn't use up a turn: A is still next.
    shot();
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_EQ(g->TimePortal, 0);
    EXPECT_EQ(picture->sprite.name, "next: B");
}

TEST_F(PortalTest, ClosedMidPassThePortalLeavesNoIntangibleFighter) {
    GameObject* f = makeFighter({0, 0});
    a->onTriggerEnter(colliderOf(f->children()[0]));
    // Without this the final check would also pass if the fighter had never been carried.
    ASSERT_TRUE(intangible(f->children()[2]));
    // Switching the portal off must give the layers back at once, as no step follows.
    a->gameObject().setActive(false);
    for (GameObject* p : f->children()) EXPECT_FALSE(intangible(p));
}

// The lowest part comes out with its centre at the exit, 5 cm over a floor: its box would be in the
// floor, so the fighter comes out one lift step higher.
TEST_F(PortalTest, APartWhoseBoxWouldLandInTheFloorComesOutAboveIt) {
    GameObject* floor = world->createObject("Sol");
    floor->setLayer(layers::kGround);
    // The floor's top is at 5.45, and a part centred at 5.5 with a half height of 0.1 would reach
    // down to 5.4.
    floor->transform().setPosition({10, 5.5f - 0.05f - 0.5f, 0});
    floor->add<BoxCollider2D>()->size = {4, 1};
    steps(1);
    GameObject* f = makeFighter({0, 0});
    a->onTriggerEnter(colliderOf(f->children()[0]));
    EXPECT_NEAR(f->children()[2]->get<Rigidbody2D>()->position().y, 5.5f + weapon_pose::kLiftStep, 1e-4f);
}

// While it is intangible the carried fighter must not sink into the floor it came out on.
TEST_F(PortalTest, AFighterCarriedOntoAFloorStaysOnItWhileIntangible) {
    GameObject* floor = world->createObject("Sol");
    floor->setLayer(layers::kGround);
    // Here the top is at 5.4, so the box just touches it and no lift is due.
    floor->transform().setPosition({10, 5.5f - 0.1f - 0.5f, 0});  // the lowest part's box rests on it
    floor->add<BoxCollider2D>()->size = {4, 1};
    GameObject* f = makeFighter({0, 0});
    for (GameObject* p : f->children()) p->get<Rigidbody2D>()->gravityScale = 1;
    a->onTriggerEnter(colliderOf(f->children()[0]));
    GameObject* lowest = f->children()[2];
    ASSERT_NEAR(lowest->get<Rigidbody2D>()->position().y, 5.5f, 1e-4f);
    // One step short of the nine after which the parts turn solid, so the floor has to hold them
    // up while they are still on the ghost layer.
    steps(8);
    ASSERT_TRUE(intangible(lowest));
    EXPECT_GT(lowest->get<Rigidbody2D>()->position().y, 5.5f - 0.02f);
}

TEST_F(PortalTest, TeleportCarriesTheFighterOnStep34AndLetsItGoOnStep35) {
    GameObject* f = makeFighter({-4, 0});
    // An effect under the fighter's root but not a body part; added last, it leaves the indices of
    // the parts unchanged.
    GameObject* spark = world->createObject("Spark", f);
    spark->transform().setPosition({-4, 0, 0});
    spark->add<DestroyInTime>();
    GameObject* o = inactive("Teleporter");
    o->transform().setPosition({20, 0, 0});
    auto* t = o->add<teleport>();
    t->PointToChange = f;
    // The offset counts a tenth here: (20, 0) plus 30 / 10 upwards gives the arrival at (20, 3).
    t->DistanceToTeleport = {0, 30, 0};
    // The speeds come out divided by 1.1: 11 gives 10 and -2.2 gives -2.
    t->xVeloce = 11;
    t->yVeloce = -2.2f;
    o->setActive(true);
    GameObject* first = f->children()[0];
    steps(33);
    EXPECT_FALSE(colliderOf(first).enabled());
    EXPECT_LT(first->get<Rigidbody2D>()->position().x, 0);
    steps(1);
    EXPECT_NEAR(Vec2::distance(first->get<Rigidbody2D>()->position(), {20, 3}), 0, 1e-3f);
    EXPECT_NEAR(f->children()[1]->get<Rigidbody2D>()->position().y, 4, 1e-3f) << "the pose is kept";
    EXPECT_EQ(spark->transform().position().x, -4) << "effects stay";
    steps(1);
    EXPECT_TRUE(colliderOf(first).enabled());
    EXPECT_NEAR(first->get<Rigidbody2D>()->velocity.x, 10, 1e-3f);
    EXPECT_NEAR(first->get<Rigidbody2D>()->velocity.y, -2, 1e-3f);
    EXPECT_FALSE(o->activeSelf());
}

}  // namespace
}  // namespace rc::test
