/*
 * Turns a screen size into the factor by which the UI is scaled, and picks the camera for UI
 * events.
 */
#include "platform/render/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/input/input.h"

namespace rc {

float Canvas::scaleFactor(Vec2 screen) const {
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0) || !(screen.x > 0 && screen.y > 0))
        return 1.0f;
    // Blend in log space, so halving one side and doubling the other cancel out.
    float lw = std::log2(screen.x / referenceResolution.x), lh = std::log2(screen.y / referenceResolution.y);
    // Reference 800x600 on a 1600x600 screen gives logs 1 and 0: match 0 yields 2, match 0.5 about
    // 1.41, fitInside 1.
    float s = fitInside ? std::exp2(std::min(lw, lh)) : std::exp2(mathf::lerp(lw, lh, matchWidthOrHeight));
    return std::isfinite(s) && s > 0 ? s : 1.0f;
}

float Canvas::scaleFactor() const { return scaleFactor(world().service<Input>().screenSize()); }

Camera* Canvas::eventCamera() const {
    return renderMode == CanvasRenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
}

}  // namespace rc
