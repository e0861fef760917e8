#pragma once
// Visits an object and everything under it, depth first: powers that change a whole fighter or a
// whole weapon walk it this way.
#include "platform/core/object.h"

namespace rc {

template <class F>
void forEachBelow(GameObject& o, F&& f) {
    f(o);
    for (GameObject* c : o.children()) forEachBelow(*c, f);
}

}  // namespace rc
