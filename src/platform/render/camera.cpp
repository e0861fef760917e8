/*
 * Converts between world units and pixels for an orthographic camera that may be moved and
 * rotated. Screen points have y up; only the map built for drawing flips to y down. Every
 * conversion shares one scale, derived from the height alone, so width changes how much is seen,
 * not its size.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/input/input.h"

namespace rc {

namespace {
// Drops the sign and keeps the divisor above zero, so a size of 0 still gives a finite scale.
float safeSize(float s) { return std::max(1e-4f, std::fabs(s)); }
}  // namespace

Camera* Camera::main(World& world) {
    GameObject* o = world.find("Main Camera");
    if (!o) return nullptr;
    // Asked for many times a step: the component is looked up again only when the object changes.
    static Handle<Camera> last;
    // The cache is shared by all worlds, so the owner check is what rejects another world's
    // camera.
    if (Camera* c = last.get(); c && &c->gameObject() == o) return c;
    Camera* c = o->get<Camera>();
    last = c;
    return c;
}

Vec2 Camera::screenSize() const { return world().service<Input>().screenSize(); }

int Camera::pixelWidth() const { return static_cast<int>(screenSize().x); }
int Camera::pixelHeight() const { return static_cast<int>(screenSize().y); }

float Camera::aspect() const {
    Vec2 s = screenSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

Vec2 Camera::worldToScreen(Vec2 w, Vec2 size) const {
    // Twice the size fills the height: size 5 on 720 pixels gives 72 pixels per unit.
    float ppu = size.y / (2 * safeSize(orthographicSize));
    Vec2 rel = w - transform().position().xy();
    Vec2 local = Affine::rotation(-transform().rotation()).applyVector(rel);
    return local * ppu + size * 0.5f;
}

Vec2 Camera::screenToWorld(Vec2 s, Vec2 size) const {
    float ppu = size.y / (2 * safeSize(orthographicSize));
    // Undoes `worldToScreen` in reverse order: centre, scale, rotation, position.
    Vec2 local = (s - size * 0.5f) / ppu;
    return Affine::rotation(transform().rotation()).applyVector(local) + transform().position().xy();
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
    Vec2 w = screenToWorld(s.xy(), screenSize());
    return {w.x, w.y, transform().position().z + s.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 w) const {
    Vec2 s = worldToScreen(w.xy(), screenSize());
    return {s.x, s.y, w.z - transform().position().z};
}

View Camera::view(int width, int height) const {
    View v;
    v.width = width;
    v.height = height;
    v.pixelsPerUnit = static_cast<float>(height) / (2 * safeSize(orthographicSize));
    // world -> camera-relative -> unrotated -> screen pixels (y up) -> target pixels (y down)
    Affine toScreen =
        Affine::translation({width * 0.5f, height * 0.5f}) * Affine::scale(v.pixelsPerUnit, v.pixelsPerUnit) *
        Affine::rotation(-transform().rotation()) * Affine::translation(-transform().position().xy());
    // Sends y 0 to `height` and y `height` to 0.
    Affine flip{1, 0, 0, -1, 0, static_cast<float>(height)};
    v.worldToPixels = flip * toScreen;
    return v;
}

}  // namespace rc
