// The shipped countdown bomb and banana peel templates, dropped on a floor in a small world.
#include "platform/render/text_label.h"
#include "props/props_fixture.h"
#include "weapons/TimeBomb.h"
#include "weapons/banana.h"

namespace rc::test {
namespace {

// Loads the real templates from the content folder and lets them act on a plain floor. SetUp has
// to run first, since it prepares the content, the sound and the floor that place() and the
// dropped objects rely on. The bomb is watched through its label and its blast object, the peel
// through its state and the drag of the body it catches.
class HazardTemplateTest : public PropsTest {
  protected:
    void SetUp() override {
        PropsTest::SetUp();
        useContent(sourcePath("content"));
        soundEffect();
        world->createObject("EndMessage")->add<SpriteRenderer>()->setEnabled(false);
        // Centred at -0.5 and one unit thick, so the top of the floor lies at y = 0.
        solid("Sol", {0, -0.5f}, {20, 1});
    }
    // Returns null when the template cannot be loaded, so callers assert on the result. The error
    // text is read just when the check fails, which is when err is expected to hold something.
    GameObject* place(const std::string& name, Vec2 at) {
        std::optional<LoadError> err;
        GameObject* t = content->templateRoot(name, *world, err);
        EXPECT_TRUE(t) << err->text();
        return t ? world->instantiate(*t, Vec3(at)) : nullptr;
    }
};

TEST_F(HazardTemplateTest, TheCountdownBombShowsItsSecondsAndGoesOffOnce) {
    GameObject* o = place("PropTimeBomb", {0, 1});
    ASSERT_TRUE(o);
    auto* label = o->findChild("Compte")->get<TextLabel>();
    GameObject* blast = o->get<TimeBomb>()->Explosion.get();
    ASSERT_TRUE(blast);
    steps(6);
    // std::stoi throws on text that is not a number, so the label must already show its seconds
    // after six steps.
    int first = std::stoi(label->text);
    EXPECT_GE(first, 24);
    EXPECT_LE(first, 28);
    int blasts = 0;
    bool was = false;
    for (int i = 0; i < 40 * 50; ++i) {
        steps(1);
        // Counts the steps on which the blast turns from inactive to active, so a blast that stays
        // lit for many steps adds one. The 2000 steps run past the countdown, leaving time for a
        // second blast to show.
        blasts += blast->activeSelf() && !was;
        was = blast->activeSelf();
    }
    EXPECT_EQ(blasts, 1);
    EXPECT_EQ(label->text, "");
    EXPECT_NEAR(o->transform().position().y, 0.35f, 0.1f) << "it rests on the floor";
}

TEST_F(HazardTemplateTest, TheBananaCatchesAFighterWhoStepsOnItAndGoes) {
    GameObject* peel = place("PropBanana", {0, 0.2f});
    ASSERT_TRUE(peel);
    // Gives the peel time to settle before the fighter's body appears above it.
    steps(20);
    GameObject* fighter = world->createObject("Perso");
    GameObject* part = solid("Corps", {0, 1}, {0.3f, 0.3f}, 8, "pointfaible", RigidbodyType2D::Dynamic);
    part->setParent(fighter);
    // A drag set by hand makes the last check meaningful: the body must come away with 0.3, the
    // value it had before the contact.
    part->get<Rigidbody2D>()->drag = 0.3f;
    int caughtFor = 0;
    for (int i = 0; i < 120 && peel->activeSelf(); ++i) {
        steps(1);
        // Etat is true while the fighter is held. The loop ends when the peel disappears, and 120
        // steps bound it if that fails to happen.
        caughtFor += peel->get<banana>()->Etat ? 1 : 0;
    }
    EXPECT_FALSE(peel->activeSelf()) << "gone after the spin";
    EXPECT_EQ(caughtFor, 39) << "from the contact until it lets go 39 steps later";
    EXPECT_FLOAT_EQ(part->get<Rigidbody2D>()->drag, 0.3f);
}

}  // namespace
}  // namespace rc::test
