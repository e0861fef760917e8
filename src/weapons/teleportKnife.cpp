#include "weapons/teleportKnife.h"

#include <cmath>

#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "weapons/for_each_below.h"
#include "weapons/weapon_pose.h"

namespace rc {

void teleportKnife::onEnable() { time = 0; }

// A slash stopped early (the round reloads, the dagger is put away) must not leave the holder
// without colliders.
void teleportKnife::onDisable() {
    time = 0;
    giveCollidersBack();
}

void teleportKnife::onDestroy() { giveCollidersBack(); }

void teleportKnife::fixedUpdate() {
    time += 1;
    if (time == 1) takeColliders();
    if (time == kCarryAt) carryHolder();
    if (time == kEndAt) {
        giveCollidersBack();
        launchHolder();
        gameObject().setActive(false);
    }
}

void teleportKnife::takeColliders() {
    if (!PointToChange) return;
    forEachBelow(*PointToChange, [&](GameObject& o) {
        if (o.name == kOwnColliderName) return;
        for (Collider2D* c : o.getAll<Collider2D>()) {
            if (!c->enabled()) continue;
            c->setEnabled(false);
            switchedOff_.push_back(c);
        }
    });
}

namespace {
constexpr float kNoScale = 1e-6f;

// A part shrunk to nothing meanwhile (the shield bubble going down) has no shape to switch on; its
// owner switches it on again once it grows.
bool hasShape(const Collider2D& c) {
    Vec3 s = c.gameObject().transform().lossyScale();
    return std::abs(s.x) > kNoScale && std::abs(s.y) > kNoScale;
}
}  // namespace

void teleportKnife::giveCollidersBack() {
    for (auto& c : switchedOff_)
        if (Collider2D* collider = c.get(); collider && hasShape(*collider)) collider->setEnabled(true);
    switchedOff_.clear();
}

void teleportKnife::carryHolder() {
    if (!PointToChange || !Corps) return;
    const Rigidbody2D* trunk = Corps->get<Rigidbody2D>();
    if (!trunk) return;
    Vec2 target = transform().position().xy() + DistanceToTeleport.xy() / 2;
    weapon_pose::carryFighter(*PointToChange, *trunk, target);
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
