/*
 * Works out UI rectangles in screen pixels by climbing the object tree. parentFrame and uiFrameOf
 * call each other upwards until they meet a Canvas or an object with no parent; on the way back,
 * each UIImage places its own rect inside the one above. Nothing is cached, so a changed anchor or
 * screen size shows in the next call.
 */
#include "platform/render/ui_image.h"

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/canvas.h"

namespace rc {

namespace {

Vec2 screenOf(const Component& c) { return c.world().service<Input>().screenSize(); }

// Parent rect of an object's own rect.
UiFrame parentFrame(const GameObject& o, Vec2 screen) {
    // A Canvas on the object ends the climb, even when it is nested in another one.
    if (auto* c = o.get<Canvas>()) return {{0, 0, screen.x, screen.y}, c->scaleFactor(screen), c};
    if (o.parent()) return uiFrameOf(*o.parent(), screen);
    return {{0, 0, screen.x, screen.y}, 1.0f, nullptr};
}

}  // namespace

UiFrame uiFrameOf(const GameObject& o, Vec2 screen) {
    UiFrame f = parentFrame(o, screen);
    // An image on the canvas object itself does not change the full-screen rect.
    if (auto* img = o.get<UIImage>(); img && !o.get<Canvas>()) f.rect = img->rectIn(f.rect, f.scale);
    return f;
}

Vec2 UIImage::pivotIn(const Rect& p, float s) const {
    float ax0 = p.x + p.width * anchorMin.x, ax1 = p.x + p.width * anchorMax.x;
    float ay0 = p.y + p.height * anchorMin.y, ay1 = p.y + p.height * anchorMax.y;
    return {ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x * s,
            ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y * s};
}

Rect UIImage::rectIn(const Rect& p, float s) const {
    // With a parent 800 wide at x 0, x anchors and pivot at 0.5, sizeDelta.x 100, no offset and s
    // 2, w is 0 + 200 and the left edge 400 - 100 = 300.
    float w = p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x * s;
    float h = p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y * s;
    Vec2 pv = pivotIn(p, s);
    return {pv.x - w * pivot.x, pv.y - h * pivot.y, w, h};
}

Rect UIImage::rect() const { return uiFrameOf(gameObject(), screenOf(*this)).rect; }

Vec2 UIImage::position() const {
    UiFrame parent = parentFrame(gameObject(), screenOf(*this));
    return pivotIn(parent.rect, parent.scale);
}

void UIImage::setPosition(Vec2 p) {
    UiFrame parent = parentFrame(gameObject(), screenOf(*this));
    Vec2 now = pivotIn(parent.rect, parent.scale);
    // Pixels back to canvas units: 10 pixels at scale 2 move the anchored position by 5.
    anchoredPosition += (p - now) / parent.scale;
}

std::array<Vec3, 4> UIImage::worldCorners() const {
    Rect r = rect();
    return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.yMax(), 0}, Vec3{r.xMax(), r.yMax(), 0}, Vec3{r.xMax(), r.y, 0}};
}

bool UIImage::containsScreenPoint(Vec2 s) const { return rect().contains(s); }

bool UIImage::screenPointToLocalPoint(Vec2 s, const Camera*, Vec2& local) const {
    UiFrame parent = parentFrame(gameObject(), screenOf(*this));
    if (!parent.canvas) return false;
    local = (s - pivotIn(parent.rect, parent.scale)) / parent.scale;
    return true;
}

Canvas* UIImage::canvas() const { return uiFrameOf(gameObject(), screenOf(*this)).canvas; }

}  // namespace rc
