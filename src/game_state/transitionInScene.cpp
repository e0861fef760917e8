/*
 * Moves the opacity one step up or down per physics step and copies it to the object's sprite, if
 * it has one.
 */
#include "game_state/transitionInScene.h"

#include <algorithm>

#include "platform/render/sprite_renderer.h"

namespace rc {

void transitionInScene::fixedUpdate() {
    const float s = SpeedTrans;
    if (Transition) {
        float t = Transparent + s;
        if (t >= 1) {
            Transparent = 1;
        } else {
            Transparent = t;
            // Looks one step ahead: with a step of 0.2 the rise peaks at 0.8, because 0.8 + 0.2
            // passes 0.9.
            if (t + s > 0.9f && !OneTime) Transition = false;
        }
    } else {
        Transparent = std::max(Transparent - s, 0.0f);
    }
    if (auto* sprite = gameObject().get<SpriteRenderer>()) sprite->color.a = Transparent;
}

}  // namespace rc
