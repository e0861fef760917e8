#pragma once
// Small pieces the arena props share: placing an effect and a warning for unset editor values.
#include <string_view>

#include "platform/core/world.h"

namespace rc::props {

// Moves `effect` to `where` and switches it on.
void moveAndActivate(GameObject& effect, Vec3 where);

// "Trap on 'Map3/Spikes': Explose is not set": names the prop's object and the field, so a broken arena
// is easy to find; the prop then skips what needed it.
void warnUnset(const Component& prop, std::string_view field);

}  // namespace rc::props
