#include "weapons/teleportKnife.h"

#include "game_state/scene_names.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "weapons/for_each_below.h"
#include "weapons/weapon_pose.h"

namespace rc {

void teleportKnife::onEnable() { time = 0; }

// A slash stopped early (the round reloads, the dagger is put away) must not leave the holder
// intangible.
void teleportKnife::onDisable() {
    time = 0;
    makeSolid();
}

void teleportKnife::onDestroy() { makeSolid(); }

void teleportKnife::fixedUpdate() {
    time += 1;
    if (time == 1) makeIntangible();
    if (time == kCarryAt) carryHolder();
    if (time == kEndAt) {
        makeSolid();
        launchHolder();
        gameObject().setActive(false);
    }
}

// The intangible layer passes through both fighters and their weapons, and still meets the ground.
// A part already there (a body part cooling off after a tangle) is left to whoever put it there.
void teleportKnife::makeIntangible() {
    if (!PointToChange) return;
    forEachBelow(*PointToChange, [&](GameObject& o) {
        if (o.name == kOwnColliderName || !o.get<Collider2D>() || o.layer() == layers::kGhost) return;
        moved_.push_back({&o, o.layer()});
        o.setLayer(layers::kGhost);
    });
}

// A part something else took off the intangible layer meanwhile keeps the layer it was given.
void teleportKnife::makeSolid() {
    for (Moved& m : moved_)
        if (GameObject* o = m.object.get(); o && o->layer() == layers::kGhost) o->setLayer(m.layer);
    moved_.clear();
}

void teleportKnife::carryHolder() {
    if (!PointToChange || !Corps) return;
    const Rigidbody2D* trunk = Corps->get<Rigidbody2D>();
    if (!trunk) return;
    Vec2 target = transform().position().xy() + DistanceToTeleport.xy() / 2;
    weapon_pose::carryFighterClear(*PointToChange, *trunk, target, kLandingReach, &gameObject());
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
