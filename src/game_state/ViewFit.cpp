/*
 * Sizes the camera on its own object from the aspect ratio.
 */
#include "game_state/ViewFit.h"

#include <algorithm>

#include "platform/render/camera.h"

namespace rc {

void ViewFit::fit() {
    auto* cam = getComponent<Camera>();
    if (!cam) return;
    float aspect = cam->aspect();
    // Written as a negation so that a NaN aspect is rejected too.
    if (!(aspect > 0)) return;
    // The size is half the visible height. With the defaults, a 4:3 view needs 17.8 / 2.667 =
    // 6.675, more than 5, so width decides.
    cam->orthographicSize = std::max(minHeight / 2, minWidth / (2 * aspect));
}

}  // namespace rc
