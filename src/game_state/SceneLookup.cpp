/*
 * Wraps the world's searches for the menu code. The helpers that take an object accept null, so
 * the result of require can be passed straight to them when nothing was found.
 */
#include "game_state/SceneLookup.h"

#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"

namespace rc::lookup {

void setSpritesActive(World& world, std::string_view name, bool active) {
    // The list is complete before the first object is switched, so the switching cannot disturb
    // the search.
    for (GameObject* o : objectsWith<SpriteRenderer>(world, name)) o->setActive(active);
}

SpriteRenderer* spriteOf(GameObject* object) { return object ? object->get<SpriteRenderer>() : nullptr; }

TextLabel* labelOf(GameObject* object) { return object ? object->get<TextLabel>() : nullptr; }

GameObject* require(World& world, std::string_view name, std::string_view who) {
    // Nothing is remembered between calls: a caller that repeats this gets a new warning each
    // time.
    GameObject* o = world.find(name);
    if (!o)
        world.log().warning(std::string(who) + ": no active object named \"" + std::string(name) +
                            "\" in scene " + world.activeScene());
    return o;
}

void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace rc::lookup
