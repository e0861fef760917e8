// The on-screen sticks: pad arithmetic, floating pads, release, and the touch controllers' visibility.
#include <gtest/gtest.h>

#include "fighter_fixture.h"
#include "fighters/DualJoystickTouchContoller.h"
#include "fighters/LeftJoystick.h"
#include "fighters/RightJoystick.h"
#include "fighters/RightJoystickTouchContoller.h"
#include "platform/input/stick_pad.h"

namespace rc {
namespace {

// 1280x720; 200x200 pads centred at (200, 200) and (1080, 200), each with a ring (child 0) and a knob (child
// 1).
class JoystickTest : public test::FighterTest {
  protected:
    // Builds one stick: background, ring, optional knob, then the StickPad and the joystick
    // itself. The child order matters, since shown() reads child 0 and knob() reads child 1. Call
    // it inside build(), so that the images exist before the joystick's creation hooks run.
    template <class J>
    J* pad(GameObject* ui, const std::string& name, Vec2 anchor, Vec2 pos, bool floating,
           bool withKnob = true) {
        UIImage* bg = image(name, ui, anchor, pos, {200, 200});
        image("Ring", &bg->gameObject(), {0.5f, 0.5f}, {0, 0}, {60, 60});
        if (withKnob) image("Knob", &bg->gameObject(), {0.5f, 0.5f}, {0, 0}, {40, 40});
        // An anchor of 0 makes a left pad and any other value a right one; injectStick() later
        // picks the pad by this side.
        bg->gameObject().add<StickPad>()->side = anchor.x == 0 ? PadSide::Left : PadSide::Right;
        auto* j = bg->gameObject().add<J>();
        j->joystickStaysInFixedPosition = !floating;
        return j;
    }
    // The controller gets its images and visibility flags inside the same build(), before its
    // hooks run. The closing step completes the first frame, so a test starts with the pads
    // already shown or hidden.
    void makePads(bool floating, bool leftVisible = true, bool rightVisible = true) {
        build([&] {
            GameObject* ui = canvas();
            left = pad<LeftJoystick>(ui, "Left Joystick", {0, 0}, {200, 200}, floating);
            right = pad<RightJoystick>(ui, "Right Joystick", {1, 0}, {-200, 200}, floating);
            controller = make("Controller")->add<DualJoystickTouchContoller>();
            controller->leftJoystickBackgroundImage = left->getComponent<UIImage>();
            controller->rightJoystickBackgroundImage = right->getComponent<UIImage>();
            controller->leftJoystickAlwaysVisible = leftVisible;
            controller->rightJoystickAlwaysVisible = rightVisible;
        });
        steps(1);
    }
    static PointerEvent at(Vec2 p, Vec2 delta = {}) {
        PointerEvent e;
        e.position = p;
        e.delta = delta;
        return e;
    }
    static UIImage* bg(Component* j) { return j->getComponent<UIImage>(); }
    static UIImage* knob(Component* j) { return j->gameObject().children()[1]->get<UIImage>(); }
    // Background and ring must both be enabled; the knob is not looked at.
    static bool shown(Component* j) {
        return bg(j)->enabled() && j->gameObject().children()[0]->get<UIImage>()->enabled();
    }
    // Gives every phase a frame of its own, so a Began is handled before the matching Ended is
    // injected.
    void touch(int finger, TouchPhase phase, Vec2 p) {
        input().injectTouch(finger, phase, p);
        steps(1);
    }

    LeftJoystick* left = nullptr;
    RightJoystick* right = nullptr;
    DualJoystickTouchContoller* controller = nullptr;
};

// Creation moves the pivot but not the picture. A 200-unit pad centred at (200, 200) has its
// bottom right corner at (200 + 100, 200 - 100) = (300, 100), while its rectangle still starts at
// (100, 100). The other tests' expected positions are corners in this sense, not centres.
TEST_F(JoystickTest, CreationKeepsThePadInPlaceMeasuredFromItsBottomRightCorner) {
    makePads(false);
    EXPECT_EQ(left->bgImageStartPosition, Vec2(300, 100));
    EXPECT_EQ(bg(left)->position(), Vec2(300, 100));
    EXPECT_EQ(bg(right)->position(), Vec2(1180, 100));
    EXPECT_EQ(bg(right)->anchorMin, Vec2(1, 0));
    Rect r = bg(left)->rect();
    EXPECT_EQ(r, (Rect{100, 100, 200, 200}));
    ASSERT_EQ(left->fourCornersArray.size(), 4u);
    EXPECT_EQ(left->fourCornersArray[1], Vec3(100, 300, 0));  // top left
}

TEST_F(JoystickTest, DragGivesTheCappedDirectionAndMovesTheKnob) {
    makePads(false);
    struct Case {
        Vec2 finger;
        Vec2 out;
    };
    // The cap of 0.25 shared equally by two axes: 0.25 / 1.414 = 0.177.
    const float d = 0.25f / std::sqrt(2.0f);
    // The raw value is the finger's offset from the centre over half the pad: (210, 190) gives
    // (10, -10) / 100 = (0.1, -0.1), 0.14 long and left alone. At (300, 200) it is (1, 0), which
    // is cut to length 0.25 with its direction kept.
    const Case cases[] = {
        {{200, 200}, {0, 0}},         // the centre
        {{300, 200}, {0.25f, 0}},     // the right edge at mid-height
        {{300, 300}, {d, d}},         // a corner: the diagonal
        {{210, 190}, {0.1f, -0.1f}},  // inside the 0.25 circle: as it is
        {{100, 200}, {-0.25f, 0}},
    };
    // The presses follow one another without a release, so every result must come from the current
    // finger position alone. The pad is fixed, which keeps its centre at (200, 200) throughout.
    for (const Case& c : cases) {
        left->onPointerDown(at(c.finger));
        EXPECT_TRUE(left->IsTouching);
        EXPECT_NEAR(left->inputVector.x, c.out.x, 1e-5f) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(left->inputVector.y, c.out.y, 1e-5f) << c.finger.x << "," << c.finger.y;
        EXPECT_EQ(left->inputVector.z, 0);
        EXPECT_LE(left->inputVector.length(), 0.25f + 1e-6f);
        // With the handle distance 4 the knob travels at most a sixteenth of the pad.
        EXPECT_NEAR(knob(left)->anchoredPosition.x, c.out.x * 200 / 4, 1e-3f);
        EXPECT_NEAR(knob(left)->anchoredPosition.y, c.out.y * 200 / 4, 1e-3f);
    }
    EXPECT_EQ(left->GetInputDirection(), left->inputVector);
}

// A release clears what the game reads, but not the raw input or the position of a floating pad.
TEST_F(JoystickTest, ReleaseZeroesTheOutputAtOnceAndLeavesThePadWhereItIs) {
    makePads(true);
    left->onPointerDown(at({300, 200}));
    left->onDrag(at({420, 260}, {120, 60}));
    Vec2 moved = bg(left)->position();
    // The corner starts at (300, 100) and moves by the drag's delta: (300 + 120, 100 + 60). The
    // press before it had no delta and left the pad alone.
    EXPECT_EQ(moved, Vec2(420, 160));
    left->onPointerUp(at({420, 260}));
    EXPECT_EQ(left->inputVector, Vec3{});
    EXPECT_EQ(knob(left)->anchoredPosition, Vec2{});
    EXPECT_FALSE(left->IsTouching);
    // The raw vector keeps its last value after the release, so it can't tell whether the stick is
    // still held.
    EXPECT_GT(left->unNormalizedInput.length(), 0.25f);
    EXPECT_EQ(bg(left)->position(), moved);
}

// Two separate inputs decide the result: the finger's position says whether the pad may move, and
// the event's delta says how far. The deltas here are huge on purpose, to run into each limit.
TEST_F(JoystickTest, AFloatingPadFollowsAFingerPastItsEdgeButStaysInItsHalf) {
    makePads(true);
    // Inside the 0.25 circle the pad never moves, whatever the pointer's movement.
    left->onDrag(at({210, 200}, {500, 500}));
    EXPECT_EQ(bg(left)->position(), Vec2(300, 100));
    // Beyond it, by the movement, clamped: x to [width, W/2], y to [0, H - height].
    left->onDrag(at({300, 300}, {1000, 1000}));
    // The right edge stops at the middle, 1280 / 2 = 640, and the top edge at 720, which puts the
    // bottom at 720 - 200 = 520.
    EXPECT_EQ(bg(left)->position(), Vec2(640, 520));
    left->onDrag(at({100, 100}, {-5000, -5000}));
    // With the corner at x = 200 the left edge touches the screen's left side.
    EXPECT_EQ(bg(left)->position(), Vec2(200, 0));
    right->onDrag(at({1000, 200}, {-5000, 0}));
    // The mirrored limit: 640 + 200 = 840 puts the left edge exactly on the middle.
    EXPECT_EQ(bg(right)->position(), Vec2(840, 100));  // the right pad stays right of the middle
    // A fixed pad never moves.
    left->joystickStaysInFixedPosition = true;
    Vec2 before = bg(left)->position();
    left->onDrag(at({0, 0}, {300, 300}));
    EXPECT_EQ(bg(left)->position(), before);
}

TEST_F(JoystickTest, TheStickDriverPressesThePadLikeAFinger) {
    makePads(false);
    input().injectStick(PadSide::Right, {0.6f, 0.8f});
    steps(2);
    EXPECT_TRUE(right->IsTouching);
    EXPECT_NEAR(right->inputVector.x, 0.15f, 1e-4f);
    EXPECT_NEAR(right->inputVector.y, 0.2f, 1e-4f);
    EXPECT_FALSE(left->IsTouching);
    input().releaseStick(PadSide::Right);
    steps(1);
    EXPECT_EQ(right->inputVector, Vec3{});
    EXPECT_FALSE(right->IsTouching);
}

// Covers two degrees of incompleteness: a pad without its knob, and a joystick on an object with
// no image at all.
TEST_F(JoystickTest, AMissingImageIsReportedAndThePadStaysInert) {
    build([&] {
        GameObject* ui = canvas();
        left = pad<LeftJoystick>(ui, "Left Joystick", {0, 0}, {200, 200}, false, false);
        make("No image", ui)->add<RightJoystick>();
    });
    EXPECT_TRUE(logged("There is no joystick handle image attached to this script."));
    // On a complete pad this finger would give (0.25, 0), so the zero shows that the drag was
    // ignored.
    left->onDrag(at({300, 200}));
    EXPECT_EQ(left->inputVector, Vec3{});
    // Here the calls themselves are the main check: drag and release must both return without
    // touching an absent image.
    auto* bare = world->find("No image")->get<RightJoystick>();
    bare->onDrag(at({300, 200}));
    bare->onPointerUp(at({300, 200}));
    EXPECT_FALSE(bare->IsTouching);
}

// Both pads start hidden. A touch must lie on the pad's side and, as these pads are fixed, within
// its rectangle; the finger that showed a pad is remembered, so its end hides that pad alone.
TEST_F(JoystickTest, ControllerShowsAPadOnlyForTouchesThatQualify) {
    makePads(false, false, false);
    EXPECT_FALSE(shown(left));
    EXPECT_FALSE(shown(right));
    touch(1, TouchPhase::Began, {640, 200});  // the exact middle belongs to neither side
    EXPECT_FALSE(shown(left));
    EXPECT_FALSE(shown(right));
    touch(1, TouchPhase::Ended, {640, 200});
    // x = 400 is in the left half, but the pad spans only 100 to 300.
    touch(2, TouchPhase::Began, {400, 200});  // a fixed pad: only inside its rectangle
    EXPECT_FALSE(shown(left));
    touch(2, TouchPhase::Ended, {400, 200});
    touch(3, TouchPhase::Began, {150, 250});
    EXPECT_TRUE(shown(left));
    EXPECT_EQ(controller->leftSideFingerID, 3);
    touch(4, TouchPhase::Began, {1000, 150});
    EXPECT_TRUE(shown(right));
    touch(3, TouchPhase::Ended, {150, 250});  // only that finger's pad goes back
    EXPECT_FALSE(shown(left));
    EXPECT_TRUE(shown(right));
}

// For a floating pad the half of the screen is enough; (500, 400) lies well outside the pad's
// resting rectangle.
TEST_F(JoystickTest, ControllerCentresAFloatingPadUnderAnyTouchOnItsHalf) {
    makePads(true, false, false);
    touch(5, TouchPhase::Began, {500, 400});
    EXPECT_TRUE(shown(left));
    // The finger becomes the centre, so the corner is (500 + 100, 400 - 100).
    EXPECT_EQ(bg(left)->position(), Vec2(600, 300));
    // Centring would put the corner at (1370, 600); the limits bring it back to x = 1280 and y =
    // 720 - 200 = 520.
    touch(6, TouchPhase::Began, {1270, 700});  // clamped to the screen
    EXPECT_EQ(bg(right)->position(), Vec2(1280, 520));
}

// One controller gets an image that has no joystick on it, the other gets no image at all.
TEST_F(JoystickTest, ControllersReportMissingSticks) {
    build([&] {
        GameObject* ui = canvas();
        UIImage* lonely = image("Pad", ui, {0, 0}, {200, 200}, {200, 200});
        auto* dual = make("Dual")->add<DualJoystickTouchContoller>();
        dual->leftJoystickBackgroundImage = lonely;
        make("Right only")->add<RightJoystickTouchContoller>();
    });
    steps(1);
    // Taken once and kept, because logged() takes the log again at each call and two messages have
    // to be found here.
    auto lines = world->log().take();
    auto has = [&](const std::string& t) {
        for (auto& l : lines)
            if (l.text == t && l.level == LogLevel::Error) return true;
        return false;
    };
    EXPECT_TRUE(has("There is no LeftJoystick script attached to the Left Joystick game object."));
    EXPECT_TRUE(has("There is no RightJoystick script attached to Right Joystick game object."));
    input().injectTouch(1, TouchPhase::Began, {100, 100});
    steps(2);  // touches with nothing to show do no harm
}

// The visibility flag is left at its default, under which the pad starts hidden.
TEST_F(JoystickTest, RightOnlyControllerShowsTheRightPad) {
    RightJoystickTouchContoller* only = nullptr;
    build([&] {
        GameObject* ui = canvas();
        right = pad<RightJoystick>(ui, "Right Joystick", {1, 0}, {-200, 200}, true);
        only = make("Controller")->add<RightJoystickTouchContoller>();
        only->rightJoystickBackgroundImage = bg(right);
    });
    steps(1);
    EXPECT_FALSE(shown(right));
    // This finger stays down while finger 3 arrives, so a touch on the wrong side must not block a
    // later one that qualifies.
    touch(2, TouchPhase::Began, {300, 300});  // the left half: nothing
    EXPECT_FALSE(shown(right));
    touch(3, TouchPhase::Began, {900, 300});
    EXPECT_TRUE(shown(right));
    EXPECT_EQ(only->rightSideFingerID, 3);
    touch(3, TouchPhase::Ended, {900, 300});
    EXPECT_FALSE(shown(right));
}

}  // namespace
}  // namespace rc
