#pragma once
// Projectiles and effects are pre-placed, inactive objects: a use takes the first one that is not
// active in the hierarchy, and it comes back by deactivating itself. Nothing is created during play.
#include <vector>
#include "platform/core/world.h"

namespace rc::object_pool {

// The first object of the pool that is free (inactive in the hierarchy), or null when all are in use.
// Destroyed entries are skipped.
GameObject* firstInactive(const std::vector<Handle<GameObject>>& pool);

}  // namespace rc::object_pool
