/*
 * Shifts the layer each physics step by the camera's movement since the previous step, reversed
 * and scaled by Speed and the step length. With AdaptColor set, a delayed call also tints its
 * sprite.
 */
#include "fighters/Parralax.h"

#include "game_state/scene_names.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

void Parralax::awake() {
    // After the match set-up has coloured the sky.
    invoke("Colorisation", 0.04f);
    Camera = world().find(scene_names::kMainCamera);
}

void Parralax::Colorisation() {
    if (!AdaptColor || !Background) return;
    if (auto* sprite = getComponent<SpriteRenderer>()) sprite->color = Background->startColor;
}

void Parralax::fixedUpdate() {
    if (!Camera) return;
    // Keep the old sample before reading the new one; in the other order the difference would be
    // zero.
    PastCamPos = ActualCamPos;
    ActualCamPos = Camera->transform().position().xy();
    Vec2 move = (PastCamPos - ActualCamPos) * Speed * world().time().fixedDeltaTime;
    transform().translate({move.x, move.y, 0}, Space::World);
}

}  // namespace rc
