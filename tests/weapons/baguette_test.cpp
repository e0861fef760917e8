// The scepter: its three powers and the trail colour that announces each, a cast from a pool that is
// all out, the holder carried to its portal and lifted clear of a ledge there, and a scepter put away
// while the portal carries.
#include <set>
#include <vector>

#include "combat/DestroyInTime.h"
#include "game_state/scene_names.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "weapons/Baguette.h"
#include "weapons/teleport.h"
#include "weapons/weapon_fixture.h"
#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc::test {
namespace {

// Casts the scepter's three powers through the joystick and checks what leaves its pools, and what
// the portal does to the holder. makeScepter builds the holder, the scepter and three pools of two
// objects; arm waits until a cast is possible and holds the stick until the power is armed.
// Lifting the stick and running one step then casts. StatePower picks the pool, and a test that
// needs a certain power overwrites it after arm, since arm compares the trail colour with the
// power the scepter chose itself.
class BaguetteTest : public WeaponTest {
  protected:
    // The portal's field holds ten times this height: 3.6 is entered as 36, and the head is
    // expected 3.6 above the portal.
    static constexpr float kExitHeight = 3.6f;  // where the portal puts the holder's first part

    // A holder of three parts at rest, holding a scepter that points along +x, with two objects in
    // each pool. Pooled objects switch themselves off after `life` steps, as the real ones do.
    Baguette* makeScepter(int life = 50) {
        holder = world->createObject("Perso");
        // The head has to be added first: as the holder's first part it is the one set on the exit
        // point, and the others keep their offsets from it.
        head = addBody("Tete", 8, "tete", {0, 3.45f}, holder);
        torso = addBody("Corps", 8, "Untagged", {0, 2.55f}, holder);
        foot = addBody("Pied", 8, "Untagged", {0.3f, 0.2f}, holder);
        // Stays inactive until every field and pool is filled in, so the scepter doesn't start
        // half set up.
        GameObject* o = inactive("Baguette", holder);
        o->transform().setPosition({0, 1.3f, 0});
        o->add<Rigidbody2D>()->gravityScale = 0;
        GameObject* gem = world->createObject("Gem", o);
        trail = gem->add<ParticleSystem>();
        GameObject* pool = world->createObject("Pool", o);
        auto* b = o->add<Baguette>();
        b->maniment = 0;  // the scepter holds still, so the casts are easy to follow
        b->speed = 0.3f;
        b->leftJoystick = left;
        b->rightJoystick = right;
        b->Baguet = gem;
        b->PowerAbilityAttack = clip("bolt");
        b->PowerAbilityShield = clip("crate");
        b->PowerAbilityTeleport = clip("portal");
        for (int i = 0; i < 2; ++i) {
            b->arrow.push_back(pooled("Bolt", pool, life));
            b->caisse.push_back(pooled("Crate", pool, life));
            // Portals don't use life: one that switched itself off too early would cut the carry
            // short, so its lifetime is tied to the carry's own timing.
            GameObject* portal = pooled("Portal", pool, teleport::kSolidFrom + 5);
            auto* t = portal->add<teleport>();
            t->PointToChange = holder;
            t->DistanceToTeleport = {0, kExitHeight * 10, 0};
            b->Teleportation.push_back(portal);
        }
        o->setActive(true);
        return b;
    }
    GameObject* pooled(const std::string& name, GameObject* pool, int life) {
        GameObject* o = world->createObject(name, pool);
        o->setLayer(20);
        // Without gravity a cast object keeps the direction it was tossed in, which the velocity
        // checks rely on.
        o->add<Rigidbody2D>()->gravityScale = 0;
        o->add<CircleCollider2D>()->radius = 0.2f;
        o->add<DestroyInTime>()->timeToDesactive = life;
        // Inactive means free to cast, so an object enters its pool by being switched off.
        o->setActive(false);
        return o;
    }
    // Power 0 casts bolts, 1 crates and 2 portals. The pool is returned by reference, so a test
    // can change the objects the scepter will look at.
    std::vector<Handle<GameObject>>& poolOf(Baguette* b, int state) {
        return state == 0 ? b->arrow : state == 1 ? b->caisse : b->Teleportation;
    }
    static int activeIn(const std::vector<Handle<GameObject>>& pool) {
        int n = 0;
        for (const auto& h : pool) n += h->activeSelf() ? 1 : 0;
        return n;
    }
    // Waits until the scepter is ready, arms it and checks the trail shows the state about to fire.
    void arm(Baguette* b) {
        while (b->timeFirsAtt <= weapon_frame::kWarmUpSteps || b->Cooldown > 0) steps(1);
        // Call through arm before forcing a power. A failed ASSERT in this helper leaves the
        // helper alone, and the calling test goes on.
        push(left, {0.25f, 0});
        steps(2);
        ASSERT_TRUE(b->PowerhitReady);
        ASSERT_EQ(trail->startColor, weapon_frame::stateColor(b->StatePower));
    }

    GameObject *holder = nullptr, *head = nullptr, *torso = nullptr, *foot = nullptr;
    ParticleSystem* trail = nullptr;
};

TEST_F(BaguetteTest, Over30CastsEveryPowerComesUpAnnouncedByTheTrailAndCastsFromItsPool) {
    Baguette* b = makeScepter();
    std::set<int> seen;
    for (int i = 0; i < 30; ++i) {
        arm(b);
        // Kept before the release, because the checks below need the power that was armed even if
        // the scepter has moved on to another.
        const int state = b->StatePower;
        seen.insert(state);
        lift(left);
        steps(1);
        ASSERT_EQ(b->Cooldown, Baguette::kCooldown);
        // Exactly one also means that the objects of earlier casts had gone back by the time the
        // cooldown ended.
        ASSERT_EQ(activeIn(poolOf(b, state)), 1) << "cast " << i << ", state " << state;
        for (int other = 0; other < 3; ++other)
            if (other != state) {
                ASSERT_EQ(activeIn(poolOf(b, other)), 0) << "cast " << i;
            }
        // At least one, since the sound of an earlier cast may still be playing.
        ASSERT_GE(playingVoices(), 1) << "cast " << i;
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(BaguetteTest, APoolWhollyOutCastsNothingAndIsSilentYetTheCooldownRuns) {
    for (int state : {0, 1, 2}) {
        // The long lifetime keeps the bolts and crates out while the test needs the pool empty.
        Baguette* b = makeScepter(10000);
        arm(b);
        std::vector<Vec3> at;
        for (const auto& h : poolOf(b, state)) {
            // Both objects are switched on by hand after arming, so the cast finds none free. They
            // are set at x = -20, away from the scepter, where being cast again would show as a
            // move.
            h->setActive(true);
            h->transform().setPosition({-20, 0, 0});
            at.push_back(h->transform().position());
        }
        b->StatePower = state;
        lift(left);
        steps(1);
        EXPECT_EQ(b->Cooldown, Baguette::kCooldown) << "state " << state;
        EXPECT_EQ(playingVoices(), 0) << "state " << state;
        // Nothing pulls or pushes these objects, so an exact comparison of positions holds after
        // the step.
        for (size_t i = 0; i < at.size(); ++i)
            EXPECT_EQ(poolOf(b, state)[i]->transform().position(), at[i])
                << "state " << state << ": not recast";
        for (int other = 0; other < 3; ++other)
            if (other != state) {
                EXPECT_EQ(activeIn(poolOf(b, other)), 0) << "state " << state;
            }
        // The next round builds another scepter on the same joysticks, so this one must stop
        // reacting to them.
        b->gameObject().setActive(false);
    }
}

TEST_F(BaguetteTest, TheHolderArrivesAtItsPortalInTheSamePoseAndThePortalGoesBackToThePool) {
    Baguette* b = makeScepter();
    arm(b);
    b->StatePower = 2;
    lift(left);
    steps(1);
    // The first cast takes the first free object, which is entry 0.
    GameObject* portal = b->Teleportation[0].get();
    ASSERT_TRUE(portal->activeSelf());
    Vec2 v = portal->get<Rigidbody2D>()->velocity;
    EXPECT_GT(v.x, 0.1f) << "tossed where the scepter points";
    EXPECT_NEAR(v.y, 0, 1e-3f);
    // The pose is recorded before the carry. As built, the torso is at (0, -0.9) from the head and
    // the foot at (0.3, -3.25), and both offsets must survive it.
    const Vec2 headToTorso = torso->get<Rigidbody2D>()->position() - head->get<Rigidbody2D>()->position();
    const Vec2 headToFoot = foot->get<Rigidbody2D>()->position() - head->get<Rigidbody2D>()->position();
    auto* carry = portal->get<teleport>();
    while (carry->time < teleport::kCarryAt) steps(1);
    ASSERT_TRUE(portal->activeSelf());
    // Read after the carry, because the tossed portal has been drifting since the cast.
    const Vec2 exit = portal->transform().position().xy() + Vec2{0, kExitHeight};
    EXPECT_NEAR(Vec2::distance(head->get<Rigidbody2D>()->position(), exit), 0, 0.02f);
    EXPECT_NEAR(Vec2::distance(torso->get<Rigidbody2D>()->position() - head->get<Rigidbody2D>()->position(),
                               headToTorso),
                0, 1e-3f);
    EXPECT_NEAR(Vec2::distance(foot->get<Rigidbody2D>()->position() - head->get<Rigidbody2D>()->position(),
                               headToFoot),
                0, 1e-3f);
    steps(1);
    EXPECT_FALSE(portal->activeSelf()) << "back in the pool";
    // The carry switches the parts' colliders off on its way, so arriving must switch them back
    // on.
    for (GameObject* part : {head, torso, foot})
        EXPECT_TRUE(part->get<Collider2D>()->enabled()) << part->name;
}

TEST_F(BaguetteTest, AHolderWhosePortalOpensInALedgeLandsOnTopOfIt) {
    Baguette* b = makeScepter();
    arm(b);
    b->StatePower = 2;
    lift(left);
    steps(1);
    GameObject* portal = b->Teleportation[0].get();
    // A ledge across the head's landing point; the trunk and the foot land below it.
    const float exitY = portal->transform().position().y + kExitHeight, top = exitY + 0.2f;
    GameObject* ledge = world->createObject("Rebord");
    ledge->setLayer(layers::kGround);
    ledge->transform().setPosition({0, exitY, 0});
    // The ledge is centred on the exit and 0.4 thick, so it reaches from 0.2 below to 0.2 above
    // it. Its width of 40 keeps it under the exit however far the portal drifts sideways.
    ledge->add<BoxCollider2D>()->size = {40, 0.4f};
    auto* carry = portal->get<teleport>();
    while (carry->time < teleport::kCarryAt) steps(1);
    const float headY = head->get<Rigidbody2D>()->position().y;
    // The head's radius is 0.1, so its centre must end at least 0.3 above the exit. With the
    // portal at y = 1.3, the exit is 4.9, the ledge's top 5.1 and the head's centre 5.2 or a
    // little more.
    EXPECT_GE(headY - 0.1f, top - 1e-3f) << "the head's lower face clears the ledge";
    EXPECT_LT(headY - 0.1f, top + weapon_pose::kLiftStep) << "lifted no more than needed";
    EXPECT_FALSE(weapon_pose::partsInGround(*holder, [](const GameObject& o) { return o.name == "Pool"; }));
}

TEST_F(BaguetteTest, AScepterPutAwayWhileThePortalCarriesLeavesTheHolderSolid) {
    Baguette* b = makeScepter();
    arm(b);
    b->StatePower = 2;
    lift(left);
    steps(1);
    auto* carry = b->Teleportation[0]->get<teleport>();
    while (carry->time < teleport::kIntangibleAt) steps(1);
    ASSERT_FALSE(head->get<Collider2D>()->enabled()) << "the carry has begun";
    // The pool hangs under the scepter, so the carry can't run on to its end once the scepter is
    // off. Putting it away has to make the parts solid itself.
    b->gameObject().setActive(false);
    for (GameObject* part : {head, torso, foot})
        EXPECT_TRUE(part->get<Collider2D>()->enabled()) << part->name;
    // This reads the portal's own flag, which an inactive parent doesn't clear, so the portal must
    // really have been returned.
    EXPECT_FALSE(b->Teleportation[0]->activeSelf());
    const Vec2 before = head->get<Rigidbody2D>()->position();
    steps(3);
    EXPECT_EQ(head->get<Rigidbody2D>()->position(), before) << "not carried after all";
}

}  // namespace
}  // namespace rc::test
