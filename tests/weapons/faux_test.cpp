// The sickle: the reaping area shrinks for 100 steps, the holder is ghostly for 50, and every part
// gets back its own layer and alpha, also when the sickle is put away mid-power.
#include "weapons/Faux.h"

#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "weapons/weapon_fixture.h"
#include "weapons/weapon_frame.h"

namespace rc::test {
namespace {

// Follows one firing of the sickle step by step through its Cooldown, and checks what it does to
// the reaping area and to its holder's parts. The holder carries a head, which should turn
// ghostly, and a bubble and a ready symbol, which should not. The firing helper covers warm-up,
// push and release, and ends on the firing step, so later step counts include that step as the
// first. Both tests end the ghost state through the same restore check, once by time and once by
// deactivation.
class FauxTest : public WeaponTest {
  protected:
    Faux* makeFaux() {
        holder = world->createObject("Perso");
        head = addBody("Tete", 8, "tete", {0, 3}, holder);
        // Blue with full alpha, and 0.6 on the bubble, are not plain white, so a restore to some
        // default colour would be noticed.
        head->add<SpriteRenderer>()->color = {0, 0, 1, 1};
        bubble = world->createObject("Bouclier", holder);
        bubble->setLayer(9);
        bubble->add<SpriteRenderer>()->color = {1, 1, 1, 0.6f};
        GameObject* o = inactive("Faux", holder);
        o->setLayer(9);
        o->tag = "arme";
        o->add<SpriteRenderer>();
        o->add<Rigidbody2D>()->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {1, 0.1f};
        area = inactive("Reaping Area", o);
        area->tag = "arme";
        areaCircle = area->add<CircleCollider2D>();
        areaCircle->isTrigger = true;
        symbol = world->createObject("Ready", o)->add<SpriteRenderer>();
        // The tag is what spares the symbol from the ghost layer, although it hangs under the
        // holder like the head.
        symbol->gameObject().tag = "arme";
        Faux* f = o->add<Faux>();
        f->isBlue = true;
        f->maniment = 2500;
        f->leftJoystick = left;
        f->rightJoystick = right;
        f->ObjectEnvoi = area;
        f->PlayerParent = holder;
        f->symboleUlt = symbol;
        o->setActive(true);
        return f;
    }
    void fire(Faux* f) {
        while (f->timeFirsAtt <= 101) steps(1);
        push(left, {0.25f, 0});
        steps(2);
        lift(left);
        steps(1);
    }
    void expectRestored() {
        EXPECT_EQ(head->layer(), 8);
        EXPECT_EQ(head->get<SpriteRenderer>()->color, (Color{0, 0, 1, 1}));
        EXPECT_EQ(bubble->layer(), 9) << "the bubble is no body part";
        EXPECT_FLOAT_EQ(bubble->get<SpriteRenderer>()->color.a, 0.6f);
    }
    GameObject *holder = nullptr, *head = nullptr, *bubble = nullptr, *area = nullptr;
    CircleCollider2D* areaCircle = nullptr;
    SpriteRenderer* symbol = nullptr;
};

TEST_F(FauxTest, TheAreaShrinksForAHundredStepsAndTheHolderIsGhostlyForFifty) {
    Faux* f = makeFaux();
    fire(f);
    ASSERT_EQ(f->Cooldown, 370);
    EXPECT_TRUE(area->activeSelf());
    // The radius starts at 15 and the firing step already takes one shrink, leaving 14.84.
    EXPECT_NEAR(areaCircle->radius, 15 - 0.16f, 1e-4f) << "shrinks from the firing step";
    EXPECT_EQ(symbol->color, Color::black());
    EXPECT_EQ(head->layer(), 20);
    EXPECT_FLOAT_EQ(head->get<SpriteRenderer>()->color.a, 0.35f);
    EXPECT_EQ(f->gameObject().layer(), 9) << "the sickle stays solid";
    EXPECT_EQ(symbol->gameObject().layer(), 0) << "parts tagged arme are left alone";

    // The firing step was the first, so this ends on the 50th with Cooldown at 370 - 49 = 321 and
    // the head still ghostly; one more step restores it.
    steps(49);
    EXPECT_EQ(f->Cooldown, 321);
    EXPECT_EQ(head->layer(), 20);
    steps(1);
    expectRestored();

    steps(49);
    EXPECT_EQ(f->Cooldown, 271);
    // A hundred full shrinks would take 16 from 15 and give -1, so the radius has to be held at
    // its floor.
    EXPECT_NEAR(areaCircle->radius, 0.05f, 1e-4f) << "100 shrinks of 0.16 stop at a small positive radius";
}

TEST_F(FauxTest, PuttingTheSickleAwayMidPowerLeavesNoGhost) {
    Faux* f = makeFaux();
    fire(f);
    steps(10);
    ASSERT_EQ(head->layer(), 20);
    // The checks follow with no step between, so the parts must be given back during the
    // deactivation.
    f->gameObject().setActive(false);
    expectRestored();
}

}  // namespace
}  // namespace rc::test
