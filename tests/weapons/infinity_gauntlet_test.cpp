// The infinity gauntlet: the confusion's 100 steps that spare the holder, a meteor shower that drops
// at once, the beam along the aim, and the crystal's colours.
#include "weapons/InfinityGauntlet.h"

#include "platform/physics/box_collider2d.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Fires chosen powers of a gauntlet and reads their effect on the other player, the meteors, the
// beam and the crystal. fire() waits until the glove is ready, overwrites the power it holds and
// works the stick, so a test does not depend on which power came up. The timed effects are then
// followed on Cooldown, which starts at kCooldown. The holder has a direction object of its own,
// apart from bout2, so that being spared can be told from being confused.
class InfinityGauntletTest : public WeaponTest {
  protected:
    InfinityGauntlet* makeGauntlet() {
        holderDir = world->createObject("bout")->add<PlayerDirection>();
        holderDir->setEnabled(false);
        GameObject* o = inactive("InfinityGauntlet");
        o->add<Rigidbody2D>()->gravityScale = 0;
        o->add<BoxCollider2D>();
        crystal = world->createObject("Crystal", o)->add<SpriteRenderer>();
        glow = world->createObject("Glow", o)->add<SpriteRenderer>();
        GameObject* meteor = inactive("Meteor");
        meteor->add<Rigidbody2D>();
        // The shower sits under the glove, which is still inactive. Activating it below therefore
        // brings it into play together with the glove, once its fields are set.
        GameObject* skyObject = inactive("Meteors", o);
        sky = skyObject->add<MeteoreApparition>();
        sky->bloc = meteor;
        sky->fireTime = 10;  // far longer than the shower
        sky->pooledAmount = 3;
        skyObject->setActive(true);
        auto* g = o->add<InfinityGauntlet>();
        g->maniment = 100;
        g->leftJoystick = left;
        g->rightJoystick = right;
        g->DirCode = holderDir;
        g->ImageCrystale = crystal;
        g->ImageReflet = glow;
        g->MeteorLOL = sky;
        o->setActive(true);
        return g;
    }
    void fire(InfinityGauntlet* g, int state) {
        while (g->timeFirsAtt <= 101 || g->Cooldown > 0) steps(1);
        // Written after the wait, because the glove may hold another power by the time it is
        // ready, and before the push that leads to the shot.
        g->StatePower = state;
        push(left, {0.25f, 0});
        steps(1);
        lift(left);
        steps(1);
        // A failed assertion leaves this helper but not the calling test, which goes on with its
        // own checks.
        ASSERT_EQ(g->Cooldown, InfinityGauntlet::kCooldown);
    }
    int meteorsFalling() const {
        int n = 0;
        for (const auto& m : sky->pool()) n += m->activeSelf();
        return n;
    }
    PlayerDirection* holderDir = nullptr;
    SpriteRenderer *crystal = nullptr, *glow = nullptr;
    MeteoreApparition* sky = nullptr;
};

TEST_F(InfinityGauntletTest, TheConfusionDriftsTheOthersForExactly100StepsAndSparesTheHolder) {
    InfinityGauntlet* g = makeGauntlet();
    fire(g, InfinityGauntlet::kConfusion);
    EXPECT_TRUE(g->ChangePlayer);
    EXPECT_LE(std::abs(g->DirxLol), 5);
    EXPECT_LE(std::abs(g->DiryLol), 5);
    // The drift is a value from -5 to 5, and zero is ruled out because it would confuse nobody.
    EXPECT_NE(g->DirxLol, 0);
    EXPECT_EQ(bout2->Devx, g->DirxLol);
    EXPECT_EQ(bout2->Devy, g->DiryLol);
    EXPECT_EQ(holderDir->Devx, 0) << "the holder keeps its own aim";

    bout2->Devx = 0;  // the drift is written again each step
    // Ninety-nine steps bring Cooldown from 200 to 101 with the drift still on. The next step
    // reaches 100, and there the drift is cleared and the crystal turns white.
    steps(99);
    EXPECT_EQ(g->Cooldown, 101);
    EXPECT_EQ(bout2->Devx, g->DirxLol);
    steps(1);
    EXPECT_EQ(bout2->Devx, 0);
    EXPECT_EQ(bout2->Devy, 0);
    EXPECT_FALSE(g->ChangePlayer);
    EXPECT_EQ(crystal->color, Color::white());
}

TEST_F(InfinityGauntletTest, TheMeteorShowerDropsAtOnceAndStopsAt30) {
    InfinityGauntlet* g = makeGauntlet();
    ASSERT_EQ(meteorsFalling(), 0);
    fire(g, InfinityGauntlet::kMeteors);
    EXPECT_TRUE(sky->Enable);
    // With ten seconds between meteors, a shower that waited for its interval would show none at
    // this point.
    EXPECT_EQ(meteorsFalling(), 1) << "one meteor at once, though the next is ten seconds away";
    while (g->Cooldown > 30) steps(1);
    EXPECT_FALSE(sky->Enable);
}

TEST_F(InfinityGauntletTest, TheBeamLeavesFromTheGloveAlongTheAim) {
    InfinityGauntlet* g = makeGauntlet();
    GameObject* beam = inactive("Laser");
    auto* body = beam->add<Rigidbody2D>();
    body->gravityScale = 0;
    // The beam is its own object outside the glove and is handed over after activation, in time
    // for the shot. It starts inactive, so finding it active means that the shot switched it on.
    g->Rayon = beam;
    fire(g, InfinityGauntlet::kBeam);
    ASSERT_TRUE(beam->activeSelf()) << "the beam is restarted on firing";
    steps(1);
    EXPECT_GT(body->velocity.x, 1) << "launched along the aim, to the right";
    EXPECT_NEAR(body->velocity.y, 0, 0.5f);
}

TEST_F(InfinityGauntletTest, TheCrystalShowsThePowerThatFiresNextAndGlowsWhileReady) {
    struct Case {
        int state;
        Color drawn, ready;
    };
    // State 1 is the one whose two colours differ, green when drawn and cyan when ready. Drawn
    // green alone does not tell 1 from 3.
    const Case cases[] = {{0, {1, 0, 0}, {1, 0, 0}}, {1, {0, 1, 0}, {0, 1, 1}},
                          {2, {1, 0, 1}, {1, 0, 1}}, {3, {0, 1, 0}, {0, 1, 0}},
                          {4, {1, 1, 0}, {1, 1, 0}}, {5, {1, 0.5f, 0}, {1, 0.5f, 0}}};
    for (const Case& c : cases) {
        EXPECT_EQ(InfinityGauntlet::drawnColor(c.state), c.drawn) << c.state;
        EXPECT_EQ(InfinityGauntlet::readyColor(c.state), c.ready) << c.state;
    }
    InfinityGauntlet* g = makeGauntlet();
    steps(3);
    // The glove has chosen this power itself, so the expected colour is looked up from StatePower
    // and not fixed.
    EXPECT_EQ(crystal->color, InfinityGauntlet::readyColor(g->StatePower));
    EXPECT_FLOAT_EQ(glow->color.a, 0.3f);
    fire(g, InfinityGauntlet::kProtection);
    steps(1);
    EXPECT_EQ(glow->color, (Color{0, 0, 0, 0})) << "no glow while cooling";
}

}  // namespace
}  // namespace rc::test
