/*
 * Runs a timeline counted in fixed steps: at 33 the enabled colliders under PointToChange go off
 * and are remembered, at 34 the bodies shift by one offset, and at 35 the colliders return, the
 * bodies get the exit velocity and the object deactivates itself. Each pass over the fighter
 * shares one recursive walk.
 */
#include "weapons/teleport.h"

#include "combat/DestroyInTime.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

template <class F>
void teleport::forEachPart(F&& f) {
    if (!PointToChange) return;
    auto walk = [&](auto&& self, GameObject& o) -> void {
        // Only the object itself is left out; its children are still visited.
        if (!o.get<DestroyInTime>()) f(o);
        for (GameObject* c : o.children()) self(self, *c);
    };
    walk(walk, *PointToChange);
}

void teleport::onEnable() { time = 0; }

void teleport::onDisable() {
    time = 0;
    makeSolid();  // switched off mid-carry, the fighter must not stay intangible
}

void teleport::fixedUpdate() {
    time += 1;
    if (time == kIntangibleAt) {
        madeIntangible_.clear();
        forEachPart([&](GameObject& o) {
            for (Collider2D* c : o.getAll<Collider2D>())
                if (c->enabled()) {
                    // Colliders that were already off are not recorded, so makeSolid leaves them
                    // off.
                    c->setEnabled(false);
                    madeIntangible_.push_back(c);
                }
        });
    }
    if (time == kCarryAt) {
        // The fighter's first body lands on the point; the others keep their places around it.
        Vec2 target = (transform().position() + DistanceToTeleport / 10).xy();
        Rigidbody2D* anchor = nullptr;
        forEachPart([&](GameObject& o) {
            if (!anchor) anchor = o.get<Rigidbody2D>();
        });
        // Without a body nothing is moved, but the next step still restores the colliders.
        if (!anchor) return;
        Vec2 offset = target - anchor->position();
        forEachPart([&](GameObject& o) {
            if (auto* body = o.get<Rigidbody2D>()) body->setPosition(body->position() + offset);
        });
    }
    if (time >= kSolidFrom) {
        makeSolid();
        Vec2 exit = Vec2{xVeloce, yVeloce} / kExitSlowdown;
        forEachPart([&](GameObject& o) {
            if (auto* body = o.get<Rigidbody2D>()) body->velocity = exit;
        });
        gameObject().setActive(false);
    }
}

void teleport::makeSolid() {
    for (auto& c : madeIntangible_)
        if (c) c->setEnabled(true);
    madeIntangible_.clear();
}

}  // namespace rc
