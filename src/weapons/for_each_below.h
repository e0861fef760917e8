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

// An object a walk leaves out, with everything under it (a power's own effect hanging under the
// fighter it carries).
using SkipBelow = bool (*)(const GameObject&);

template <class F>
void forEachKept(GameObject& o, SkipBelow skip, F&& f) {
    if (skip && skip(o)) return;
    f(o);
    for (GameObject* c : o.children()) forEachKept(*c, skip, f);
}

}  // namespace rc
