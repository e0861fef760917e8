#pragma once
// The bounds of the live colliders of the active objects carrying a behaviour T: where the hazards are,
// for the computer's steering.
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/collider2d.h"

namespace rc {

template <class T>
std::vector<Bounds2D> liveColliderBounds(const World& world) {
    std::vector<Bounds2D> out;
    bool synced = false;  // one sync serves the whole look-up: nothing moves during it
    for (T* t : world.template findAll<T>(false)) {
        auto* collider = t->gameObject().template get<Collider2D>();
        if (collider && collider->enabled()) out.push_back(collider->bounds(synced));
    }
    return out;
}

}  // namespace rc
