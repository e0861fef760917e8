/*
 * Places and scales an overlay object from the main camera's view, in awake() and again on each
 * physics step and late update, skipping the work when nothing it depends on has changed.
 */
#include "match/HudAnchor.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace rc {

namespace {
constexpr float kDesignAspect = 16.0f / 9.0f;
}

void HudAnchor::awake() {
    baseScale_ = transform().localScale();
    follow();
}

void HudAnchor::follow() {
    Camera* cam = Camera::main(world());
    if (!cam || cam->orthographicSize <= 0 || referenceSize <= 0) return;
    float size = cam->orthographicSize;
    float aspect = cam->aspect();
    Vec3 c = cam->transform().position();
    Placed now{c, size, aspect, referenceSize, viewport, offset, transform().version()};
    if (now == placed_) return;
    // Laid out for 16:9: a narrower view shrinks the overlay with it, so the pieces never meet.
    float k = size / referenceSize * std::min(1.0f, aspect / kDesignAspect);
    Vec3 here = transform().position();
    float halfWidth = size * aspect;
    // Example at 16:9 with size 5 and reference size 10: k is 0.5, so viewport y 1 and offset y -1
    // give c.y + 5 - 0.5.
    transform().setPosition({c.x + (viewport.x * 2 - 1) * halfWidth + offset.x * k,
                             c.y + (viewport.y * 2 - 1) * size + offset.y * k, here.z});
    // Scales from the size saved in awake(); using the current scale would compound k at every
    // placing.
    transform().setLocalScale(baseScale_ * k);
    // Read again after the two writes above, so this placing is not taken for an outside move next
    // time.
    now.version = transform().version();
    placed_ = now;
}

}  // namespace rc
