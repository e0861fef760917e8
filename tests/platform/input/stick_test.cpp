// Keyboard, gamepads and scripted sticks press the pads exactly as a finger would.
#include <gtest/gtest.h>

#include "input_test_util.h"
#include "platform/input/stick_driver.h"

namespace rc {
namespace {

using Log = std::vector<inputtest::PointerLog::Entry>;

TEST(InputSticks, KeyboardPressHoldReleaseMatchesAFingerDragRelease) {
    inputtest::PadWorld keys;
    keys.input.setKey(Key::D, true);
    // The first frame presses at the centre and the second drags. The third holds the key still
    // and must add no entry.
    keys.frames(3);
    keys.input.setKey(Key::D, false);
    keys.frames(2);

    inputtest::PadWorld finger;
    finger.input.injectTouch(7, TouchPhase::Began, {200, 200});
    finger.frames(1);
    finger.input.injectTouch(7, TouchPhase::Moved, {300, 200});
    // One frame for the move and one at rest, to match the three frames the key is held.
    finger.frames(2);
    finger.input.injectTouch(7, TouchPhase::Ended, {300, 200});
    finger.frames(2);

    // Full deflection is half the pad's width, so the drag goes from 200 to 300. That is the edge
    // of the pad and still counts as over it, which is why a click follows the up.
    const Log expected = {{"down", {200, 200}, {0, 0}, 0},
                          {"drag", {300, 200}, {100, 0}, 0},
                          {"up", {300, 200}, {0, 0}, 0},
                          {"click", {300, 200}, {0, 0}, 0}};
    EXPECT_EQ(keys.left->log.entries, expected);
    EXPECT_EQ(finger.left->log.entries, expected);
    EXPECT_TRUE(keys.right->log.entries.empty());
    // Entry equality skips the id, so it needs a check of its own.
    EXPECT_EQ(keys.left->log.entries[0].pointer, StickDriver::fingerId(PadSide::Left));
}

// With both pads active each source has its own side. With one pad inactive, a source meant for
// the other side moves to the pad that is left.
TEST(InputSticks, EachSourceDrivesItsPadOrTheOnlyOne) {
    enum Pads { Both, OnlyLeft, OnlyRight };
    struct Case {
        const char* source;
        Pads pads;
        bool toLeft;  // else to the right pad
    };
    const Case cases[] = {
        {"wasd", Both, true},       {"arrows", Both, false},    {"pad0", Both, true},
        {"pad1", Both, false},      {"stickL", Both, true},     {"stickR", Both, false},
        {"arrows", OnlyLeft, true}, {"pad1", OnlyLeft, true},   {"stickR", OnlyLeft, true},
        {"wasd", OnlyRight, false}, {"pad0", OnlyRight, false}, {"stickL", OnlyRight, false},
    };
    for (const Case& c : cases) {
        inputtest::PadWorld w;
        // The pad goes inactive before any input is set, so no press can start on it.
        if (c.pads == OnlyLeft) w.right->gameObject().setActive(false);
        if (c.pads == OnlyRight) w.left->gameObject().setActive(false);
        std::string s = c.source;
        if (s == "wasd") w.input.setKey(Key::W, true);
        if (s == "arrows") w.input.setKey(Key::Up, true);
        if (s == "pad0") w.input.setGamepad(0, true, {0, 1});
        if (s == "pad1") w.input.setGamepad(1, true, {0, 1});
        if (s == "stickL") w.input.injectStick(PadSide::Left, {0, 1});
        if (s == "stickR") w.input.injectStick(PadSide::Right, {0, 1});
        w.frames(2);
        inputtest::PointerRecorder* to = c.toLeft ? w.left : w.right;
        inputtest::PointerRecorder* other = c.toLeft ? w.right : w.left;
        // A down and a drag. The source is still held, so there is no up yet.
        ASSERT_EQ(to->log.entries.size(), 2u) << c.source << " " << c.pads;
        Vec2 center = c.toLeft ? Vec2{200, 200} : Vec2{1080, 200};
        EXPECT_EQ(to->log.entries[1].what, "drag");
        EXPECT_EQ(to->log.entries[1].position, center + Vec2(0, 100)) << c.source;  // up, a half pad
        EXPECT_TRUE(other->log.entries.empty()) << c.source;
    }
}

TEST(InputSticks, VectorsDeadZoneAndOverrides) {
    inputtest::PadWorld w;
    // Reads the newest entry, so the log must not be empty when it is called.
    auto last = [&] { return w.left->log.entries.back(); };
    w.input.setKey(Key::W, true);
    w.input.setKey(Key::D, true);
    w.frames(2);
    // W and D give (1, 1), which is cut to length 1: 0.7071 * 100 = 70.71 on each axis.
    EXPECT_NEAR(last().position.x, 200 + 70.71f, 0.01f);  // a diagonal stays on the pad's circle
    EXPECT_NEAR(last().position.y, 200 + 70.71f, 0.01f);
    w.input.setKey(Key::S, true);  // W and S cancel out
    w.frames(1);
    EXPECT_EQ(last().position, (Vec2{300, 200}));
    // A script takes over the pad while it holds it, and gives it back.
    w.input.injectStick(PadSide::Left, {-0.5f, 0});
    w.frames(1);
    // -0.5 * 100 = -50 from the centre at 200. The held keys have no say meanwhile.
    EXPECT_EQ(last().position, (Vec2{150, 200}));
    w.input.releaseStick(PadSide::Left);
    w.frames(1);
    // W, S and D are still down, so the pad returns to what they ask for.
    EXPECT_EQ(last().position, (Vec2{300, 200}));
    w.input.releaseKeys();
    w.frames(1);
    EXPECT_EQ(last().what, "click");
    // The up comes before the click, so it is the last entry but one.
    EXPECT_EQ(w.left->log.entries[w.left->log.entries.size() - 2].what, "up");

    // A resting gamepad stick presses nothing.
    w.left->log.entries.clear();
    // About 0.11 long, which falls inside the dead zone.
    w.input.setGamepad(0, true, {0.1f, 0.05f});
    w.frames(2);
    EXPECT_TRUE(w.left->log.entries.empty());
    w.input.setGamepad(0, true, {0.5f, 0});
    w.frames(2);
    ASSERT_EQ(w.left->log.entries.size(), 2u);
    // 0.5 * 100 = 50, so a stick past the dead zone keeps its raw value and is not rescaled.
    EXPECT_EQ(last().position, (Vec2{250, 200}));
    // The stick value stays at 0.5, so it is the connected flag alone that lifts the finger.
    w.input.setGamepad(0, false, {0.5f, 0});  // unplugged: lifted
    w.frames(1);
    EXPECT_EQ(w.left->log.entries[2].what, "up");
}

}  // namespace
}  // namespace rc
