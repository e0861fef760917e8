/*
 * Plays a sound when the object hits one of two surface layers.
 */
#include "weapons/rebondLaser.h"

#include "game_state/scene_names.h"
#include "platform/physics/collision2d.h"
#include "weapons/weapon_frame.h"

namespace rc {

void rebondLaser::awake() {
    weapon_frame::findSource(world(), source);
    // Only fills findManager's last parameter; this class keeps no such handle.
    Handle<GameManager> skinChoose;
    weapon_frame::findManager(world(), Manager, gManag, skinChoose);
}

bool rebondLaser::ringsOn(int layer) { return layer == layers::kGround || layer == layers::kAnchorSurface; }

void rebondLaser::onCollisionEnter(const Collision2D& c) {
    // The null test must come first, as the layer is read through that object.
    if (!c.gameObject || !ringsOn(c.gameObject->layer())) return;
    if (source) source->playOneShot(ColisionSound, 1);
}

}  // namespace rc
