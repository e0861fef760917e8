/*
 * Makes the copies up front and reuses them: drop takes one that is inactive, so an object returns
 * to its pool simply by being switched off.
 */
#include "survival/spawn_pool.h"

#include "combat/object_pool.h"

namespace rc::spawn_pool {

std::vector<Handle<GameObject>> fill(World& world, GameObject* original, int amount) {
    std::vector<Handle<GameObject>> pool;
    if (!original) return pool;
    for (int i = 0; i < amount; ++i) {
        GameObject* copy = world.instantiate(*original);
        copy->setActive(false);
        pool.emplace_back(copy);
    }
    return pool;
}

bool drop(const std::vector<Handle<GameObject>>& pool, Vec2 at, float rotation) {
    GameObject* o = object_pool::firstInactive(pool);
    if (!o) return false;
    // Placed and turned while still off, so that it becomes active at the drop point.
    o->transform().setPosition({at.x, at.y, 0});
    o->transform().setRotation(rotation);
    o->setActive(true);
    return true;
}

}  // namespace rc::spawn_pool
