// The axe: the leap and the slam on the holder's trunk, the power layer and back, and one rock per
// power, raised only by the ground between cooldown 244 and 1.
#include "weapons/Hache.h"

#include "platform/physics/box_collider2d.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Builds an axe with a separate trunk body, a rock and a ground collider, then checks what its
// power does to them. Cooldown is the clock that the tests follow: firing sets it to 270, and the
// leap, the slam, the rock and the landing are read at values below that. Two tests fire through
// the stick and count steps or put the axe away; the rock test writes Cooldown itself and calls
// the trigger handler directly.
class HacheTest : public WeaponTest {
  protected:
    // Layer 9 makes a blue axe for the first player and another layer makes one for the second.
    // The trunk, the rock and the symbols are handed over before activation. The members keep the
    // latest axe's parts, so a second call replaces them.
    Hache* makeAxe(int layer = 9) {
        trunk = addBody("Corps", 8, "pointfaible", {0, 2})->get<Rigidbody2D>();
        GameObject* o = inactive("Hache");
        o->setLayer(layer);
        o->add<Rigidbody2D>()->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {1, 0.1f};
        rock = inactive("Rock", o);
        symbols[0] = world->createObject("Ready", o)->add<SpriteRenderer>();
        symbols[1] = world->createObject("Ready 1", o)->add<SpriteRenderer>();
        symbols[2] = world->createObject("Ready 2", o)->add<SpriteRenderer>();
        ground = world->createObject("Sol")->add<BoxCollider2D>();
        ground->gameObject().tag = "sol";
        Hache* h = o->add<Hache>();
        h->isBlue = layer == 9;
        h->PlayerOneOrTwo = layer != 9;
        h->maniment = 1500;
        h->leftJoystick = left;
        h->rightJoystick = right;
        h->Corps = trunk;
        h->Montagne = rock;
        h->symboleUlt = symbols[0];
        h->symboleUlt1 = symbols[1];
        h->symboleUlt2 = symbols[2];
        o->setActive(true);
        return h;
    }
    // The two sticks are passed as different types, hence the template. The push lasts two steps
    // and the power goes off on the step after the release, so Cooldown still reads its full 270
    // when this returns.
    template <class Stick>
    void fire(Hache* h, Stick* stick) {
        while (h->timeFirsAtt <= 101) steps(1);
        push(stick, {0.25f, 0});
        steps(2);
        lift(stick);
        steps(1);
    }
    Rigidbody2D* trunk = nullptr;
    GameObject* rock = nullptr;
    SpriteRenderer* symbols[3] = {};
    BoxCollider2D* ground = nullptr;
};

TEST_F(HacheTest, TheHolderLeapsAndSlamsOnThePowerLayerThenLands) {
    struct Side {
        int rest, power;
    };
    for (Side side : {Side{9, 18}, Side{12, 19}}) {
        Hache* h = makeAxe(side.rest);
        if (side.rest == 9)
            fire(h, left);
        else
            fire(h, right);
        ASSERT_EQ(h->Cooldown, 270) << side.rest;
        EXPECT_EQ(h->gameObject().layer(), side.power);
        // The constraints are a bit mask, so this looks at the rotation bit alone.
        EXPECT_TRUE(trunk->constraints & RigidbodyConstraints2D::FreezeRotation);
        for (auto* s : symbols) EXPECT_EQ(s->color, Color::white());
        EXPECT_FALSE(h->Impact);
        // Nineteen steps after the firing step give 270 - 19 = 251, and the firing step itself is
        // the twentieth of the leap.
        steps(19);
        EXPECT_EQ(h->Cooldown, 251);
        EXPECT_GT(trunk->velocity.y, 5) << "20 steps of leaping";
        steps(40);
        EXPECT_EQ(h->Cooldown, 211);
        EXPECT_LT(trunk->velocity.y, 0) << "then 39 of slamming";
        steps(60);
        EXPECT_EQ(h->Cooldown, 151);
        EXPECT_EQ(h->gameObject().layer(), side.power);
        // This step takes Cooldown from 151 to 150, which is 120 below 270, and both the layer and
        // the trunk's rotation come back on it.
        steps(1);
        EXPECT_EQ(h->gameObject().layer(), side.rest) << "back 120 steps after firing";
        EXPECT_EQ(trunk->constraints, RigidbodyConstraints2D::None);
        // The axe, its trunk and its ground go before the other side is built, so the second round
        // meets no leftovers from the first.
        world->destroy(&h->gameObject());
        world->destroy(&trunk->gameObject());
        world->destroy(&ground->gameObject());
        steps(1);
    }
}

TEST_F(HacheTest, OneRockPerPowerOnlyFromTheGroundBetweenCooldown244And1) {
    struct Case {
        const char* tag;
        int cooldown;
        bool raises;
    };
    Hache* h = makeAxe();
    // The values sit on both edges of the window: 245 and 0 are just outside, 244 and 1 just
    // inside. The tags "sol" and "rebond" count as ground, while "mur" does not, even at 100.
    for (Case c : {Case{"sol", 245, false}, Case{"sol", 244, true}, Case{"rebond", 1, true},
                   Case{"sol", 0, false}, Case{"mur", 100, false}}) {
        rock->setActive(false);
        h->Impact = false;
        h->Cooldown = c.cooldown;
        ground->gameObject().tag = c.tag;
        // Called directly with no step in between, so Cooldown keeps the value written above.
        h->onTriggerEnter(*ground);
        EXPECT_EQ(rock->activeSelf(), c.raises) << c.tag << " at " << c.cooldown;
        EXPECT_EQ(h->Impact, c.raises);
    }
    ground->gameObject().tag = "sol";
    rock->setActive(false);
    h->Cooldown = 200;
    // Impact is still false from the last case, which raised nothing, so this first touch can
    // raise a rock.
    h->onTriggerEnter(*ground);
    // Impact stays as the first touch left it. Clearing it here, as the loop above does, would
    // make the next touch count as that of a new power.
    rock->setActive(false);  // the first rock has crumbled
    h->onTriggerEnter(*ground);
    EXPECT_FALSE(rock->activeSelf()) << "a second touch in the same power raises nothing";
}

TEST_F(HacheTest, PuttingTheAxeAwayMidPowerLandsTheHolder) {
    Hache* h = makeAxe();
    fire(h, left);
    steps(5);
    // Cooldown is about 265 here, far from the 150 of the timed landing, and no step follows, so
    // the layer and the rotation are put back by the deactivation itself.
    h->gameObject().setActive(false);
    EXPECT_EQ(h->gameObject().layer(), 9);
    EXPECT_EQ(trunk->constraints, RigidbodyConstraints2D::None);
}

TEST_F(HacheTest, ATrunkFrozenBeforeThePowerStaysFrozen) {
    Hache* h = makeAxe();
    // A landing that simply cleared the constraints would leave None. The axe has to give back
    // what the trunk had before the power.
    trunk->constraints = RigidbodyConstraints2D::FreezeRotation;
    fire(h, left);
    while (h->Cooldown > 140) steps(1);
    EXPECT_EQ(trunk->constraints, RigidbodyConstraints2D::FreezeRotation);
}

}  // namespace
}  // namespace rc::test
