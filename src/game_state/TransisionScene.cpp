/*
 * Moves the opacity by SpeedTrans per physics step, held within 0..1; at 0.05 a full fade takes
 * about 20 steps.
 */
#include "game_state/TransisionScene.h"

#include <algorithm>

#include "platform/render/sprite_renderer.h"

namespace rc {

void TransisionScene::fixedUpdate() {
    Transparent =
        Transition ? std::min(Transparent + SpeedTrans, 1.0f) : std::max(Transparent - SpeedTrans, 0.0f);
    if (auto* s = gameObject().get<SpriteRenderer>()) s->color = {0, 0, 0, Transparent};
}

}  // namespace rc
