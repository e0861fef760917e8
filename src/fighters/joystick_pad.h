#pragma once
// What the left and right sticks share: creation, drag and release of a pad. The two classes differ
// only in their anchoring and in the screen half a floating pad stays in.
#include <algorithm>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/pointer_handler.h"
#include "platform/render/ui_image.h"

namespace rc::joystick_pad {

// The integer half of the screen width, as a real.
inline float halfWidth(Vec2 screen) { return static_cast<float>(static_cast<int>(screen.x) / 2); }

inline UIImage* childImage(GameObject& o, size_t i) {
    return i < o.children().size() ? o.children()[i]->get<UIImage>() : nullptr;
}

// Creation: the pad keeps its place, measured from its bottom-right corner from now on.
template <class J>
void create(J& j, Vec2 anchor) {
    GameObject& o = j.gameObject();
    UIImage* bg = o.get<UIImage>();
    UIImage* knob = childImage(o, 1);
    if (!bg) j.world().log().error("There is no joystick image attached to this script.");
    if (!knob) j.world().log().error("There is no joystick handle image attached to this script.");
    // The knob is what a drag moves, so the pad works only with both images.
    if (!bg || !knob) return;
    j.bgImage = bg;
    j.joystickKnobImage = knob;
    auto corners = bg->worldCorners();
    j.fourCornersArray.assign(corners.begin(), corners.end());
    j.bgImageStartPosition = {corners[3].x, corners[3].y};
    // Changing pivot and anchors moves the rect; putting the pivot back on the corner undoes it.
    bg->pivot = {1, 0};
    bg->anchorMin = anchor;
    bg->anchorMax = anchor;
    bg->setPosition(j.bgImageStartPosition);
}

template <class J>
void drag(J& j, const PointerEvent& e, float minX, float maxX) {
    j.IsTouching = true;
    UIImage* bg = j.bgImage.get();
    UIImage* knob = j.joystickKnobImage.get();
    if (!bg || !knob) return;
    Vec2 local;
    if (!bg->screenPointToLocalPoint(e.position, e.pressEventCamera, local)) return;
    Vec2 size = bg->sizeDelta;
    if (size.x <= 0 || size.y <= 0) return;  // a pad of no size has no inside
    local = {local.x / size.x, local.y / size.y};
    Vec3 raw{2 * local.x + 1, 2 * local.y - 1, 0};
    j.unNormalizedInput = raw;
    float len = raw.length();
    j.inputVector = len > 0.25f ? raw / len / 4 : raw;
    float travel = static_cast<float>(std::max(1, j.joystickHandleDistance));
    knob->anchoredPosition = {j.inputVector.x * size.x / travel, j.inputVector.y * size.y / travel};
    if (j.joystickStaysInFixedPosition || j.unNormalizedInput.length() <= j.inputVector.length()) return;
    // A finger past the edge drags a floating pad along, never out of its half of the screen.
    Vec2 screen = j.world().template service<Input>().screenSize();
    Rect r = bg->rect();
    Vec2 p = bg->position() + e.delta;
    p.x = std::clamp(p.x, r.width + minX, std::max(r.width + minX, maxX));
    p.y = std::clamp(p.y, 0.0f, std::max(0.0f, screen.y - r.height));
    bg->setPosition(p);
}

template <class J>
void release(J& j) {
    j.inputVector = {};
    if (UIImage* knob = j.joystickKnobImage.get()) knob->anchoredPosition = {};
    j.IsTouching = false;
}

}  // namespace rc::joystick_pad
