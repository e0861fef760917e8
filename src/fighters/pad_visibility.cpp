/*
 * Shows a pad and its handle when a touch begins: a floating pad is first moved under the finger,
 * a fixed one must be hit.
 */
#include "fighters/pad_visibility.h"

#include <algorithm>

namespace rc::pad_visibility {

UIImage* handleImageOf(UIImage* pad) {
    if (!pad || pad->gameObject().children().empty()) return nullptr;
    return pad->gameObject().children()[0]->get<UIImage>();
}

void show(const Side& s, bool shown) {
    if (s.pad) s.pad->setEnabled(shown);
    if (s.handle) s.handle->setEnabled(shown);
}

void began(const Side& s, const Touch& t, Vec2 screen) {
    if (!s.pad) return;
    Rect r = s.pad->rect();
    Vec2 p = t.position;
    if (s.floating) {
        // Centre the pad under the finger; its position is its bottom-right corner.
        Vec2 at{std::clamp(p.x + r.width * 0.5f, r.width + s.minX, std::max(r.width + s.minX, s.maxX)),
                std::clamp(p.y - r.height * 0.5f, 0.0f, std::max(0.0f, screen.y - r.height))};
        s.pad->setPosition(at);
        show(s, true);
        return;
    }
    // The position is the bottom-right corner, so a 200 by 200 pad at (300, 0) answers x 100 to
    // 300 and y 0 to 200.
    Vec2 at = s.pad->position();
    if (at.x - r.width <= p.x && p.x <= at.x && at.y <= p.y && p.y <= at.y + r.height) show(s, true);
}

}  // namespace rc::pad_visibility
