#include "weapons/teleport.h"

#include <utility>
#include <vector>

#include "combat/DestroyInTime.h"
#include "platform/physics/rigidbody2d.h"
#include "weapons/for_each_below.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace {
// Effects hanging on the fighter (the portal itself among them) are no part of it.
bool isEffect(const GameObject& o) { return o.get<DestroyInTime>() != nullptr; }
}  // namespace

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
                    c->setEnabled(false);
                    madeIntangible_.push_back(c);
                }
        });
    }
    if (time == kCarryAt) carry();
    if (time >= kSolidFrom) {
        makeSolid();
        Vec2 exit = Vec2{xVeloce, yVeloce} / kExitSlowdown;
        forEachPart([&](GameObject& o) {
            if (auto* body = o.get<Rigidbody2D>()) body->velocity = exit;
        });
        gameObject().setActive(false);
    }
}

// The fighter's first body lands on the point, the others keep their places around it, and the
// whole is lifted clear of the arena's solids: set down across a ledge, the ledge would hold the
// head on one side and the trunk on the other. The colliders come back first so the landing can be
// probed; the fighter is solid from its landing step on. Effects hanging on it stay where they are.
void teleport::carry() {
    makeSolid();
    if (!PointToChange) return;
    Rigidbody2D* anchor = nullptr;
    forEachPart([&](GameObject& o) {
        if (!anchor) anchor = o.get<Rigidbody2D>();
    });
    if (!anchor) return;
    std::vector<std::pair<Rigidbody2D*, Vec2>> effects;
    forEachBelow(*PointToChange, [&](GameObject& o) {
        if (auto* body = o.get<Rigidbody2D>(); body && isEffect(o))
            effects.emplace_back(body, body->position());
    });
    Vec2 target = (transform().position() + DistanceToTeleport / 10).xy();
    weapon_pose::carryFighterClear(*PointToChange, *anchor, target, kLandingReach, isEffect);
    for (auto& [body, at] : effects) body->setPosition(at);
}

void teleport::makeSolid() {
    for (auto& c : madeIntangible_)
        if (c) c->setEnabled(true);
    madeIntangible_.clear();
}

}  // namespace rc
