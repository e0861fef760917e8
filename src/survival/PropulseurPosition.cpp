/*
 * Runs two step counters side by side: while time is above 0, onTriggerStay may lift the pad, and
 * while silence is above 0, onTriggerEnter does not play the sound again.
 */
#include "survival/PropulseurPosition.h"

#include "combat/scene_refs.h"
#include "game_state/scene_names.h"
#include "platform/core/world.h"
#include "platform/physics/collider2d.h"

namespace rc {

namespace {
constexpr int kPlayerBodyLayer = layers::kLeftBody;
constexpr int kSpringPause = 30;
}  // namespace

void PropulseurPosition::awake() {
    time = 200;
    if (!source) source = refs::sourceOn(world(), scene_names::kSoundEffect);
}

void PropulseurPosition::fixedUpdate() {
    if (time > -4) time -= 1;
    if (silence > 0) silence -= 1;
}

void PropulseurPosition::onTriggerEnter(Collider2D& other) {
    if (other.gameObject().layer() != kPlayerBodyLayer || silence > 0) return;
    silence = kSpringPause;
    if (source) source->playOneShot(SonSaut);
}

void PropulseurPosition::onTriggerStay(Collider2D& other) {
    if (time <= 0) return;
    const GameObject& o = other.gameObject();
    // World space matters: the level generator places pads turned by 90 degrees, so a move along
    // the pad's own y axis would go sideways.
    if (o.compareTag("sol") || o.compareTag("rebond")) transform().translate({0, 0.5f, 0}, Space::World);
}

}  // namespace rc
