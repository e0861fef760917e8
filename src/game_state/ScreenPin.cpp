#include "game_state/ScreenPin.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace rc {

// The scale is read on waking: an object switched on mid-frame is placed (and zoomed) by lateUpdate
// before its start runs, and must not take that zoom for its own scale.
void ScreenPin::awake() { baseScale_ = transform().localScale(); }

void ScreenPin::start() { place(); }

void ScreenPin::place() {
    Camera* cam = Camera::main(world());
    if (!cam || !(referenceSize > 0)) return;
    const float zoom = cam->orthographicSize / referenceSize;
    Vec2 screen = world().service<Input>().screenSize();
    Vec2 p = cam->screenToWorld({anchor.x * screen.x, anchor.y * screen.y}, screen) + offset * zoom;
    transform().setPosition({p.x, p.y, transform().position().z});
    transform().setLocalScale({baseScale_.x * zoom, baseScale_.y * zoom, baseScale_.z});
}

}  // namespace rc
