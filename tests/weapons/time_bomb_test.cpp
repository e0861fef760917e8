// The countdown bomb: the seconds on its label, one explosion, and silence after the round.
#include "weapons/TimeBomb.h"

#include "platform/render/text_label.h"
#include "weapons/shooter_fixture.h"

namespace rc::test {
namespace {

// Steps a bomb through its countdown and checks the label, the single explosion and the quiet
// ending when the round is already over. makeBomb builds it with a hidden end message, which a
// test enables to mark the end of the round. The bomb acts once a second, first at 0.1 s, so the
// tests stop just after those moments.
class TimeBombTest : public ShooterTest {
  protected:
    TimeBomb* makeBomb() {
        endMessage = addSprite("EndMessage", Color::white(), false);
        GameObject* o = inactive("TimeBomb");
        o->add<SpriteRenderer>();
        o->add<Rigidbody2D>();
        explosion = inactive("Explosion");
        label = world->createObject("Count", o)->add<TextLabel>();
        TimeBomb* t = o->add<TimeBomb>();
        t->Explosion = explosion;
        t->TimeBombe = &label->gameObject();
        t->PowerAbility = clip("boom");
        o->setActive(true);
        return t;
    }
    // The added half rounds to the nearest step; plain truncation could lose one when the float
    // quotient falls just below a whole number.
    void seconds(float s) { steps(static_cast<int>(s / dt() + 0.5f)); }
    SpriteRenderer* endMessage = nullptr;
    GameObject* explosion = nullptr;
    TextLabel* label = nullptr;
};

TEST_F(TimeBombTest, CountsTheSecondsDownAndGoesOffOnce) {
    TimeBomb* t = makeBomb();
    EXPECT_GE(t->timeToActivate, 25);
    EXPECT_LE(t->timeToActivate, 29);
    // The starting value varies between 25 and 29, so it is fixed here to make the labels exact.
    t->timeToActivate = 25;
    seconds(0.12f);  // just past each call from here on
    EXPECT_EQ(label->text, "24") << "the first call, 0.1 s after creation";
    seconds(23);
    EXPECT_EQ(label->text, "1");
    seconds(1);
    EXPECT_EQ(label->text, "0") << "at 24.1 s";
    EXPECT_FALSE(explosion->activeSelf());
    seconds(1);
    EXPECT_TRUE(explosion->activeSelf()) << "the 26th call, at 25.1 s";
    EXPECT_EQ(soundsPlayed(), 1);
    EXPECT_EQ(label->text, "");
    EXPECT_FALSE(t->getComponent<SpriteRenderer>()->enabled());
    EXPECT_EQ(t->rb->constraints, RigidbodyConstraints2D::FreezeAll);

    // Switched off by hand, so a second explosion would show by switching it on again.
    explosion->setActive(false);
    seconds(5);
    EXPECT_FALSE(explosion->activeSelf()) << "once, not every second after";
    EXPECT_EQ(soundsPlayed(), 1);
}

TEST_F(TimeBombTest, AfterTheRoundItOnlyGoesQuiet) {
    TimeBomb* t = makeBomb();
    // With 1 the bomb goes off on its second call, at 1.1 s, well within the 2.1 s stepped.
    t->timeToActivate = 1;
    endMessage->setEnabled(true);
    seconds(2.1f);
    EXPECT_FALSE(explosion->activeSelf());
    EXPECT_EQ(soundsPlayed(), 0);
    EXPECT_FALSE(t->getComponent<SpriteRenderer>()->enabled()) << "still hidden and frozen";
    EXPECT_EQ(t->rb->constraints, RigidbodyConstraints2D::FreezeAll);
}

}  // namespace
}  // namespace rc::test
