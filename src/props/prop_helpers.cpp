#include "props/prop_helpers.h"

#include <string>

namespace rc::props {

AudioSource* soundEffectSource(World& world) {
    GameObject* o = world.find("SoundEffect");
    return o ? o->get<AudioSource>() : nullptr;
}

void moveAndActivate(GameObject& effect, Vec3 where) {
    effect.transform().setPosition(where);
    effect.setActive(true);
}

void warnUnset(const Component& prop, std::string_view field) {
    prop.world().log().warning(std::string(prop.className()) + " on '" + prop.gameObject().path() +
                               "': " + std::string(field) + " is not set");
}

}  // namespace rc::props
