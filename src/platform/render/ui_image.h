#pragma once
// A UI rectangle, filled with its colour or with a sprite stretched over it. Its rect comes from the
// parent's (the nearest UIImage above it, or the canvas = the screen): anchors are fractions of the
// parent rect, pivot a fraction of its own, sizeDelta and anchoredPosition in canvas units. UI
// positions (position(), corners) are screen pixels, origin bottom left, for every canvas mode.
#include <array>

#include "platform/core/object.h"
#include "platform/core/reflect.h"
#include "platform/render/rect.h"
#include "platform/render/sprite.h"

namespace rc {

class Camera;
class Canvas;

class UIImage : public Component {
    RC_CLASS(UIImage)
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};
    Color color = Color::white();
    Asset<Sprite> sprite;       // optional
    bool raycastTarget = true;  // false: touches pass through
    RC_FIELDS(anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, color, sprite, raycastTarget)

    // At the current screen size (Input::screenSize).
    Rect rect() const;
    Vec2 position() const;  // the pivot point
    void setPosition(Vec2 screenPixels);
    std::array<Vec3, 4> worldCorners() const;  // bottom left, top left, top right, bottom right
    bool containsScreenPoint(Vec2 screen) const;
    // Point relative to the pivot in canvas units; false outside any canvas. The camera is accepted
    // for the usual call shape: layout is in screen pixels for every canvas mode.
    bool screenPointToLocalPoint(Vec2 screen, const Camera* camera, Vec2& local) const;
    Canvas* canvas() const;

    // Layout inside a parent rect (screen pixels) at a canvas scale.
    Rect rectIn(const Rect& parent, float scale) const;
    Vec2 pivotIn(const Rect& parent, float scale) const;
};

// The rect an object's UI content fills and the scale of its canvas: its own UIImage's rect, else its
// parent's; the whole screen for a canvas object or outside any canvas.
struct UiFrame {
    Rect rect;
    float scale = 1;
    Canvas* canvas = nullptr;
};
UiFrame uiFrameOf(const GameObject& object, Vec2 screenSize);

}  // namespace rc
