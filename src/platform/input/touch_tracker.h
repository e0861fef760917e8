#pragma once
// Turns a stream of finger events into one touch list per frame. A finger changes phase at most once a
// frame: a press shows as began for a frame before it can move or end, and an end lasts one frame; the
// events that did not fit wait for the next frame, in order. Moves within a frame merge.
#include <deque>
#include <vector>

#include "platform/input/input.h"

namespace rc {

class TouchTracker {
  public:
    void push(int finger, TouchPhase phase, Vec2 position);
    void advance(std::vector<Touch>& out);
    bool isDown(int finger) const;
    std::vector<int> fingersDown() const;

  private:
    struct Event {
        int finger;
        TouchPhase phase;
        Vec2 position;
    };
    struct Finger {
        int id;
        Vec2 position, previous;
        TouchPhase phase;
        bool changed;  // began or ended this frame
    };
    Finger* find(int id);

    std::deque<Event> queue_;
    std::vector<Finger> fingers_;  // in the order they went down
};

}  // namespace rc
