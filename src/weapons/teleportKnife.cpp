#include "weapons/teleportKnife.h"

#include "platform/physics/rigidbody2d.h"
#include "weapons/for_each_below.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace {
// The slash hangs under the holder it carries and keeps its own layer and place.
bool isSlash(const GameObject& o) { return o.name == teleportKnife::kOwnColliderName; }
}  // namespace

void teleportKnife::onEnable() { time = 0; }

// A slash stopped early (the round reloads, the dagger is put away) must not leave the holder
// intangible.
void teleportKnife::onDisable() {
    time = 0;
    intangible_.restore();
}

void teleportKnife::onDestroy() { intangible_.restore(); }

void teleportKnife::fixedUpdate() {
    time += 1;
    if (time == 1 && PointToChange) intangible_.apply(*PointToChange, isSlash);
    if (time == kCarryAt) carryHolder();
    if (time == kEndAt) {
        intangible_.restore();
        launchHolder();
        gameObject().setActive(false);
    }
}

void teleportKnife::carryHolder() {
    if (!PointToChange || !Corps) return;
    const Rigidbody2D* trunk = Corps->get<Rigidbody2D>();
    if (!trunk) return;
    Vec2 target = transform().position().xy() + DistanceToTeleport.xy() / 2;
    weapon_pose::carryFighterClear(*PointToChange, *trunk, target, kLandingReach, isSlash);
}

void teleportKnife::launchHolder() {
    if (!PointToChange) return;
    Vec2 v{xVeloce / kEndSpeedDivisor, yVeloce / kEndSpeedDivisor};
    forEachBelow(*PointToChange, [&](GameObject& o) {
        if (o.name == kOwnColliderName) return;
        if (auto* rb = o.get<Rigidbody2D>()) rb->velocity = v;
    });
}

}  // namespace rc
