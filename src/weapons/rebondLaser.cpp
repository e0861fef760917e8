/*
 * Plays the bounce sound when the bolt strikes a layer that ringsOn accepts, through the source
 * looked up in awake.
 */
#include "weapons/rebondLaser.h"

#include "platform/physics/collision2d.h"
#include "weapons/weapon_frame.h"

namespace rc {

namespace {
constexpr int kGroundLayer = 10;
constexpr int kAnchorSurfaceLayer = 16;
}  // namespace

void rebondLaser::awake() {
    weapon_frame::findSource(world(), source);
    // findManager also fills a skin choice, which this class does not keep, so a local takes it.
    Handle<GameManager> skinChoose;
    weapon_frame::findManager(world(), Manager, gManag, skinChoose);
}

bool rebondLaser::ringsOn(int layer) { return layer == kGroundLayer || layer == kAnchorSurfaceLayer; }

void rebondLaser::onCollisionEnter(const Collision2D& c) {
    if (!c.gameObject || !ringsOn(c.gameObject->layer())) return;
    if (source) source->playOneShot(ColisionSound, 1);
}

}  // namespace rc
