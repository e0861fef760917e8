/*
 * Moves the parts of an object tree that carry colliders to the ghost layer and later returns
 * them, counting colliders, not objects.
 */
#include "weapons/intangible_holder.h"

#include "game_state/scene_names.h"
#include "platform/physics/collider2d.h"

namespace rc {

int IntangibleHolder::apply(GameObject& root, SkipBelow skip) {
    int colliders = 0;
    if (intangible()) return colliders;
    forEachKept(root, skip, [&](GameObject& o) {
        auto all = o.getAll<Collider2D>();
        // A part already there gets no record, so restore() leaves it alone.
        if (all.empty() || o.layer() == layers::kGhost) return;
        moved_.push_back({&o, o.layer()});
        o.setLayer(layers::kGhost);
        colliders += static_cast<int>(all.size());
    });
    return colliders;
}

int IntangibleHolder::restore() {
    int colliders = 0;
    // Destroyed or since moved parts aren't counted, so the total can fall below apply()'s.
    for (Moved& m : moved_)
        if (GameObject* o = m.object.get(); o && o->layer() == layers::kGhost) {
            o->setLayer(m.layer);
            colliders += static_cast<int>(o->getAll<Collider2D>().size());
        }
    moved_.clear();
    return colliders;
}

}  // namespace rc
