/*
 * Picking reserves nothing: until the caller activates the object, another call can return it
 * again.
 */
#include "combat/object_pool.h"

namespace rc::object_pool {

GameObject* firstInactive(const std::vector<Handle<GameObject>>& pool) {
    for (const auto& h : pool)
        if (GameObject* o = h.get(); o && !o->activeInHierarchy()) return o;
    return nullptr;
}

}  // namespace rc::object_pool
