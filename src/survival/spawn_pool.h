#pragma once
// The pools of the timed spawners: copies of one template made once, all switched off until dropped.
#include <vector>

#include "platform/core/world.h"

namespace rc::spawn_pool {

std::vector<Handle<GameObject>> fill(World& world, GameObject* original, int amount);
// Takes the first free object of the pool to (x, y, 0) with that rotation and switches it on; false
// when the pool is empty or every object is still in play.
bool drop(const std::vector<Handle<GameObject>>& pool, Vec2 at, float rotation);

}  // namespace rc::spawn_pool
