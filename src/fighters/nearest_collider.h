#pragma once
// The point nearest to `from` on the live colliders of the active objects carrying a behaviour T: where
// the nearest hazard is, for the computer's steering.
#include <cmath>
#include <optional>

#include "fighters/ChaseSteering.h"
#include "platform/core/world.h"
#include "platform/physics/collider2d.h"

namespace rc {

template <class T>
std::optional<Vec2> nearestCollider(const World& world, Vec2 from) {
    std::optional<Vec2> nearest;
    float best = INFINITY;
    bool synced = false;  // one sync serves the whole look-up: nothing moves during it
    for (T* t : world.template findAll<T>(false)) {
        auto* collider = t->gameObject().template get<Collider2D>();
        if (!collider || !collider->enabled()) continue;
        Vec2 p = ChaseSteering::nearestPoint(collider->bounds(synced), from);
        float d = (p - from).sqrLength();
        if (d < best) {
            best = d;
            nearest = p;
        }
    }
    return nearest;
}

}  // namespace rc
