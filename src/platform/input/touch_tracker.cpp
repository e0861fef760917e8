/*
 * Queues finger events as they arrive and folds them into per-finger state once per advance. Each
 * advance drops the fingers that ended last time, resets the others to stationary, applies what it
 * can of the queue and writes the list out. An event that would overwrite a fresh press or end
 * goes back into the queue, along with that finger's later events, while other fingers carry on.
 */
#include "platform/input/touch_tracker.h"

#include <algorithm>

namespace rc {

void TouchTracker::push(int finger, TouchPhase phase, Vec2 position) {
    queue_.push_back({finger, phase, position});
}

TouchTracker::Finger* TouchTracker::find(int id) {
    for (auto& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

// Reflects the last advance: queued events don't count yet, and a finger shown as ended is no
// longer down.
bool TouchTracker::isDown(int finger) const {
    return std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) {
        return f.id == finger && f.phase != TouchPhase::Ended && f.phase != TouchPhase::Canceled;
    });
}

std::vector<int> TouchTracker::fingersDown() const {
    std::vector<int> out;
    for (const auto& f : fingers_)
        if (f.phase != TouchPhase::Ended && f.phase != TouchPhase::Canceled) out.push_back(f.id);
    return out;
}

void TouchTracker::advance(std::vector<Touch>& out) {
    // Removed here rather than on ending, so readers get one frame with the final phase.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
    });
    for (auto& f : fingers_) {
        f.previous = f.position;
        f.phase = TouchPhase::Stationary;
        f.changed = false;
    }

    std::deque<Event> later;
    std::vector<int> waiting;  // fingers with an event put off: their later events wait too
    auto wait = [&](const Event& e) {
        later.push_back(e);
        if (std::find(waiting.begin(), waiting.end(), e.finger) == waiting.end()) waiting.push_back(e.finger);
    };
    // Press, move and end queued together for one finger: the first advance shows Began and puts
    // off the other two. The second applies the move and then the end, giving one Ended touch
    // whose delta covers the whole distance. The third removes the finger.
    for (const Event& e : queue_) {
        if (std::find(waiting.begin(), waiting.end(), e.finger) != waiting.end()) {
            later.push_back(e);
            continue;
        }
        Finger* f = find(e.finger);
        switch (e.phase) {
            case TouchPhase::Began:
            case TouchPhase::Moved:
                if (!f) {  // a move with no press counts as the press
                    fingers_.push_back({e.finger, e.position, e.position, TouchPhase::Began, true});
                } else if (f->changed) {
                    // Covers a new press after an end in the same frame; by the next advance the
                    // old finger is gone and it starts afresh.
                    wait(e);
                } else {
                    f->position = e.position;
                    // Compared with the frame's start, so moving away and back within one frame is
                    // Stationary.
                    f->phase = f->position == f->previous ? TouchPhase::Stationary : TouchPhase::Moved;
                }
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // An end for an unknown finger, such as a second end, has nothing to close.
                if (!f) break;
                if (f->changed) {
                    wait(e);
                } else {
                    f->position = e.position;
                    f->phase = e.phase;
                    f->changed = true;
                }
                break;
        }
    }
    queue_.swap(later);

    out.clear();
    for (const auto& f : fingers_) out.push_back({f.id, f.phase, f.position, f.position - f.previous});
}

}  // namespace rc
