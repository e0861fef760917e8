/*
 * Tests a mover that pauses, travels along Moove1 for time1Max steps, then along Moove2 for
 * time2Max steps, and starts over. The vectors are speeds per second, applied over steps of 0.02
 * seconds in the object's own axes. Switching it on begins a new pause from wherever it stands.
 */
#include "props/MovibleObject.h"

#include "props/props_fixture.h"

namespace rc::test {
namespace {

class MovibleObjectTest : public PropsTest {
  protected:
    MovibleObject* makeMover(float degrees = 0, int editorState = 0) {
        GameObject* o = inactive("Lift");
        o->transform().setRotation(degrees);
        m = o->add<MovibleObject>();
        m->Moove1 = {2, 0};
        m->time1Max = 4;
        m->Moove2 = {-1, 0};
        m->time2Max = 8;
        m->timePauseMax = 3;
        m->state = editorState;
        o->setActive(true);
        return m;
    }
    float x() const { return m->transform().position().x; }
    MovibleObject* m = nullptr;
};

TEST_F(MovibleObjectTest, PausesThenTravelsBothLegsAndRepeats) {
    makeMover(0, 0);  // whatever the editor left in state, creation starts with the pause
    EXPECT_EQ(m->state, 3);
    // Leg 1 covers 4 * 0.04 = 0.16 and leg 2 covers 8 * -0.02 = -0.16, so each cycle of 15 steps
    // ends where it began.
    const float dx1 = 2 * 0.02f, dx2 = -1 * 0.02f;
    // One cycle: pause 3 (the 3rd switches to leg 1), 4 steps of leg 1, 8 of leg 2, then the pause again.
    std::vector<float> expected;
    float pos = 0;
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int i = 0; i < 3; ++i) expected.push_back(pos);
        for (int i = 0; i < 4; ++i) expected.push_back(pos += dx1);
        for (int i = 0; i < 8; ++i) expected.push_back(pos += dx2);
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        steps(1);
        ASSERT_NEAR(x(), expected[i], 1e-5f) << "step " << i + 1;
    }
    // The last step of leg 2 already puts the state back to the pause.
    EXPECT_EQ(m->state, 3);
}

TEST_F(MovibleObjectTest, MovesInItsOwnAxes) {
    makeMover(90);
    // Three steps of pause and the four of leg 1. Turned by 90 degrees, the move along its own x
    // shows up as 0.16 in y.
    steps(7);
    Vec3 p = m->transform().position();
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_NEAR(p.y, 4 * 2 * 0.02f, 1e-5f);
}

TEST_F(MovibleObjectTest, AnUnknownStateFreezesItUntilItIsSwitchedOnAgain) {
    makeMover();
    // The pause and one step of leg 1, so it is caught in the middle of a leg.
    steps(4);
    m->state = 0;
    float before = x();
    steps(50);
    EXPECT_EQ(x(), before);
    m->gameObject().setActive(false);
    m->gameObject().setActive(true);
    EXPECT_EQ(m->state, 3);
    EXPECT_EQ(m->timePauseActual, 3);
    // Again three steps of pause and one of leg 1, counted from where it froze and not from its
    // first position.
    steps(4);
    EXPECT_NEAR(x(), before + 0.04f, 1e-5f);
}

TEST_F(MovibleObjectTest, AKinematicPlatformCarriesWhatStandsOnIt) {
    GameObject* o = inactive("Lift");
    auto* rb = o->add<Rigidbody2D>();
    rb->bodyType = RigidbodyType2D::Kinematic;
    // Friction on both boxes is what drags the crate along; the lift itself only moves sideways.
    o->add<BoxCollider2D>()->friction = 1;
    o->get<BoxCollider2D>()->size = {6, 0.5f};
    m = o->add<MovibleObject>();
    m->Moove1 = {1, 0};
    m->time1Max = 100;
    m->Moove2 = {-1, 0};
    m->time2Max = 100;
    m->timePauseMax = 1;
    o->setActive(true);
    // The crate's lower edge is at 0.55 - 0.3 = 0.25, exactly the lift's top, so it starts at rest
    // on it.
    GameObject* crate = solid("Crate", {0, 0.55f}, {0.6f, 0.6f}, 8, "membre", RigidbodyType2D::Dynamic);
    crate->get<BoxCollider2D>()->friction = 1;
    steps(81);  // the pause, then 80 steps of the first leg
    EXPECT_NEAR(x(), 80 * 0.02f, 1e-3f);
    EXPECT_NEAR(crate->transform().position().x, x(), 0.1f) << "the crate rode along";
    // The crate has taken on the lift's speed of 1 unit per second, so it was carried and not just
    // near by chance.
    EXPECT_NEAR(crate->get<Rigidbody2D>()->velocity.x, 1, 0.1f);
}

}  // namespace
}  // namespace rc::test
