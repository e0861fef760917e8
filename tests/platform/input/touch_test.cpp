// One touch list per frame from the finger events the window and the driver inject.
#include <gtest/gtest.h>

#include "input_test_util.h"
#include "platform/input/touch_tracker.h"

namespace rc {
namespace {

using P = TouchPhase;

struct Ev {
    int finger;
    P phase;
    Vec2 at;
};
struct Seen {
    int finger;
    P phase;
    Vec2 at, delta;
};

void expectFrames(const std::vector<std::vector<Ev>>& in, const std::vector<std::vector<Seen>>& want) {
    TouchTracker t;
    std::vector<Touch> out;
    for (size_t f = 0; f < want.size(); ++f) {
        if (f < in.size())
            for (const Ev& e : in[f]) t.push(e.finger, e.phase, e.at);
        t.advance(out);
        ASSERT_EQ(out.size(), want[f].size()) << "frame " << f;
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].fingerId, want[f][i].finger) << "frame " << f;
            EXPECT_EQ(out[i].phase, want[f][i].phase) << "frame " << f << " finger " << out[i].fingerId;
            EXPECT_EQ(out[i].position, want[f][i].at) << "frame " << f;
            EXPECT_EQ(out[i].deltaPosition, want[f][i].delta) << "frame " << f;
        }
    }
}

TEST(InputTouches, PhasesRunBeganMovedStationaryEnded) {
    expectFrames({{{0, P::Began, {10, 10}}},
                  {{0, P::Moved, {15, 10}}, {0, P::Moved, {20, 12}}},
                  {},
                  {{0, P::Ended, {21, 12}}}},
                 {{{0, P::Began, {10, 10}, {0, 0}}},
                  {{0, P::Moved, {20, 12}, {10, 2}}},  // moves within a frame merge
                  {{0, P::Stationary, {20, 12}, {0, 0}}},
                  {{0, P::Ended, {21, 12}, {1, 0}}},
                  {}});
}

TEST(InputTouches, APhaseChangeAFrameAndLaterEventsWaitInOrder) {
    // A tap within one frame still shows as began, then ended (the move rides along with the end).
    expectFrames({{{3, P::Began, {1, 1}}, {3, P::Moved, {2, 2}}, {3, P::Ended, {2, 2}}}},
                 {{{3, P::Began, {1, 1}, {0, 0}}}, {{3, P::Ended, {2, 2}, {1, 1}}}, {}});
    // A finger id used again right after it lifts; the other finger keeps its place in the list.
    expectFrames(
        {{{0, P::Began, {0, 0}}, {1, P::Began, {5, 5}}}, {{0, P::Ended, {0, 0}}, {0, P::Began, {9, 9}}}},
        {{{0, P::Began, {0, 0}, {0, 0}}, {1, P::Began, {5, 5}, {0, 0}}},
         {{0, P::Ended, {0, 0}, {0, 0}}, {1, P::Stationary, {5, 5}, {0, 0}}},
         {{1, P::Stationary, {5, 5}, {0, 0}}, {0, P::Began, {9, 9}, {0, 0}}}});
    // A move with no press is a press; an end with no press is nothing; a cancel ends.
    expectFrames({{{4, P::Moved, {7, 7}}, {5, P::Ended, {1, 1}}}, {{4, P::Canceled, {8, 7}}}},
                 {{{4, P::Began, {7, 7}, {0, 0}}}, {{4, P::Canceled, {8, 7}, {1, 0}}}, {}});
}

TEST(InputTouches, TheServiceServesThemAndTheHomeKeyOncePerPress) {
    inputtest::PadWorld w;
    w.input.injectTouch(2, P::Began, {640, 400});
    EXPECT_EQ(w.input.touchCount(), 0);  // not before the next frame
    w.frames(1);
    ASSERT_EQ(w.input.touchCount(), 1);
    EXPECT_EQ(w.input.getTouch(0).fingerId, 2);

    EXPECT_FALSE(w.input.backPressed());
    w.input.setKey(Key::Back, true);
    w.frames(1);
    EXPECT_TRUE(w.input.backPressed());
    w.input.setKey(Key::Back, true);  // held: key repeat is not a new press
    w.frames(1);
    EXPECT_FALSE(w.input.backPressed());
    w.input.setKey(Key::Back, false);
    w.input.setKey(Key::Back, true);
    w.frames(1);
    EXPECT_TRUE(w.input.backPressed());
}

}  // namespace
}  // namespace rc
