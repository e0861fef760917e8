/*
 * Keeps one green level: a contact sets it to 1, fixedUpdate lowers it, and paint copies it to the
 * sprite if awake found one.
 */
#include "props/blockrepul.h"

#include "props/prop_helpers.h"

namespace rc {

namespace {
constexpr float kFadeFloor = 0.1f;
constexpr float kFadeStep = 0.05f;
}  // namespace

void blockrepul::awake() {
    Bloc = getComponent<SpriteRenderer>();
    if (!Bloc) props::warnUnset(*this, "Bloc (a SpriteRenderer on the same object)");
}

void blockrepul::paint() {
    if (Bloc) Bloc->color = {0, colorIntensity, 0, 1};
}

void blockrepul::onCollisionEnter(const Collision2D&) {
    colorIntensity = 1;
    paint();
}

void blockrepul::fixedUpdate() {
    // From 1 in steps of 0.05 the fade takes about 18 steps and ends near 0.1, so a faint green
    // stays.
    if (colorIntensity <= kFadeFloor) return;
    colorIntensity -= kFadeStep;
    paint();
}

}  // namespace rc
