/*
 * Places effects and logs unset fields for the props; both calls take references, so callers check
 * their handles first.
 */
#include "props/prop_helpers.h"

#include <string>

namespace rc::props {

void moveAndActivate(GameObject& effect, Vec3 where) {
    // Moved while still off, so that it first shows at the new place.
    effect.transform().setPosition(where);
    effect.setActive(true);
}

void warnUnset(const Component& prop, std::string_view field) {
    prop.world().log().warning(std::string(prop.className()) + " on '" + prop.gameObject().path() +
                               "': " + std::string(field) + " is not set");
}

}  // namespace rc::props
