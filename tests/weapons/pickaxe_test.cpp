// The pickaxe: its next power drawn when the cooldown runs out, the logos, and where each of the
// three power objects starts.
#include <set>

#include "platform/physics/box_collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/Pioche.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Runs the pickaxe through many firings to check which power comes next, which logo shows it and
// where its object appears. makePickaxe keeps the logos and the power objects in arrays ordered
// like StatePower, so state 0 is Tnt, 1 is Rock and 2 is Piston. A new power is drawn on the step
// the cooldown reaches zero, and firing uses that one without drawing again. Unlike the other
// fixtures' firing helpers, fireNow does not wait, so each test first steps through the warm-up.
class PickaxeTest : public WeaponTest {
  protected:
    Pioche* makePickaxe() {
        GameObject* o = inactive("Pioche");
        // The tilt makes the sideways offset and the piston's angle differ from what an unrotated
        // pickaxe would give.
        o->transform().setRotation(20);
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        rb->constraints = RigidbodyConstraints2D::FreezeAll;  // held still, so positions are easy to check
        o->add<BoxCollider2D>()->size = {1.5f, 0.2f};
        spent = world->createObject("Spent", o)->add<SpriteRenderer>();
        // Makes an inactive child. The powers get a body as well, since the thrown one needs a
        // velocity, while the logos need none.
        auto child = [&](const char* name, GameObject* parent, bool body) {
            GameObject* c = world->createObject(name, parent);
            if (body) c->add<Rigidbody2D>()->gravityScale = 0;
            c->setActive(false);
            return c;
        };
        logo = child("Logo", o, false);
        logos[0] = child("TntLogo", logo, false);
        logos[1] = child("RockLogo", logo, false);
        logos[2] = child("PistonLogo", logo, false);
        powers[0] = child("Tnt", o, true);
        powers[1] = child("Rock", o, true);
        powers[2] = child("Piston", o, true);
        auto* p = o->add<Pioche>();
        p->leftJoystick = left;
        p->rightJoystick = right;
        p->Tnt = powers[0];
        p->Rock = powers[1];
        p->Piston = powers[2];
        p->symboleUlt = spent;
        p->Logo = logo;
        p->TntLogo = logos[0];
        p->RockLogo = logos[1];
        p->PistonLogo = logos[2];
        o->setActive(true);
        return p;
    }
    void fireNow(Vec2 aim = {0.25f, 0}) {
        push(left, aim);
        steps(2);
        lift(left);
        steps(1);
    }
    SpriteRenderer* spent = nullptr;
    GameObject* logo = nullptr;
    GameObject* logos[3] = {};
    GameObject* powers[3] = {};
};

TEST_F(PickaxeTest, TheNextPowerIsDrawnWhenTheCooldownReachesZeroAndShownUntilItFires) {
    Pioche* p = makePickaxe();
    steps(102);
    EXPECT_TRUE(logo->activeSelf());
    for (GameObject* l : logos)
        EXPECT_FALSE(l->activeSelf()) << "a fresh pickaxe shows only the general logo";
    EXPECT_FALSE(spent->enabled()) << "hidden while ready";

    std::set<int> fired;
    // If the three powers are equally likely, the chance that one of them is missing from 30 shots
    // is about 3 * (2/3)^30, or 2 in 100000.
    for (int shot = 0; shot < 30; ++shot) {
        // Noted before firing, because this is the power that the shot has to use.
        int state = p->StatePower;
        fireNow();
        ASSERT_EQ(p->Cooldown, Pioche::kCooldown) << "shot " << shot;
        EXPECT_EQ(p->StatePower, state) << "nothing is drawn at firing";
        EXPECT_FALSE(logo->activeSelf());
        for (GameObject* l : logos) EXPECT_FALSE(l->activeSelf()) << "shot " << shot;
        EXPECT_TRUE(spent->enabled());
        EXPECT_TRUE(powers[state]->activeSelf()) << "shot " << shot << ", state " << state;
        fired.insert(state);
        // Put away by hand, so a power still active from an earlier shot cannot pass for the next
        // one.
        for (GameObject* o : powers) o->setActive(false);

        // Stops one step short, to pin the draw and the logos to the very step on which the
        // cooldown reaches zero.
        steps(Pioche::kCooldown - 1);
        ASSERT_EQ(p->Cooldown, 1);
        EXPECT_FALSE(logo->activeSelf()) << "still cooling";
        steps(1);
        ASSERT_EQ(p->Cooldown, 0);
        EXPECT_TRUE(logo->activeSelf());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(logos[i]->activeSelf(), i == p->StatePower)
                << "shot " << shot << ": logo of the next power";
    }
    EXPECT_EQ(fired, (std::set<int>{0, 1, 2})) << "all three powers come up over 30 firings";
}

TEST_F(PickaxeTest, EachPowerObjectStartsWhereItShould) {
    Pioche* p = makePickaxe();
    steps(102);
    Vec2 at = p->transform().position().xy();
    // Opposite to the pickaxe's own up direction, so the offset turns with the tilt.
    Vec2 side = -p->transform().up() * Pioche::kBeside;
    struct Case {
        int state;
        Vec2 where;
        float angle;
    };
    // An angle of -1 means that it is not checked. The last one is 20 - 90 + 360 = 290: a quarter
    // turn back from the pickaxe's tilt, brought into the range from 0 to 360.
    for (Case c : {Case{0, at, -1}, Case{1, at + side, 0}, Case{2, at + side, 20 - 90 + 360}}) {
        while (p->Cooldown > 0) steps(1);
        // Has to come after the wait above, because the step that ends the cooldown draws a power
        // and would overwrite the chosen state.
        p->StatePower = c.state;
        fireNow({0, 0.25f});
        GameObject* o = powers[c.state];
        ASSERT_TRUE(o->activeSelf()) << "state " << c.state;
        // The thrown dynamite has already flown one step.
        float tolerance = o->get<Rigidbody2D>()->velocity.length() * dt() + 1e-3f;
        EXPECT_NEAR((o->transform().position().xy() - c.where).length(), 0, tolerance) << "state " << c.state;
        if (c.angle >= 0) {
            EXPECT_NEAR(o->transform().rotation(), c.angle, 1e-2f) << "state " << c.state;
        }
    }
    Vec2 v = powers[0]->get<Rigidbody2D>()->velocity;
    EXPECT_GT(v.y, 1) << "the dynamite is thrown along the aim";
    EXPECT_NEAR(v.x, 0, 1e-3f);
}

}  // namespace
}  // namespace rc::test
