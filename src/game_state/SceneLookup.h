#pragma once
// The lookups the menu code repeats: objects by kind and name, active or not, in the loaded scenes
// (templates left out), and the components the menu drives on them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world.h"

namespace rc {

class SpriteRenderer;
class TextLabel;

namespace lookup {

// Every object carrying a T, active or not, optionally only those with that name.
template <class T>
std::vector<GameObject*> objectsWith(World& world, std::string_view name = {}) {
    std::vector<GameObject*> out;
    for (T* c : world.findAll<T>(true, false)) {
        GameObject* o = &c->gameObject();
        if ((name.empty() || o->name == name) && (out.empty() || out.back() != o)) out.push_back(o);
    }
    return out;
}

template <class T>
void setActiveAll(World& world, bool active, std::string_view name = {}) {
    for (GameObject* o : objectsWith<T>(world, name)) o->setActive(active);
}

// Objects with a sprite renderer and that name: the menu's indicators and screens.
void setSpritesActive(World& world, std::string_view name, bool active);

SpriteRenderer* spriteOf(GameObject* object);
TextLabel* labelOf(GameObject* object);

// The active object with that name; when there is none, a warning names what `who` looked for.
GameObject* require(World& world, std::string_view name, std::string_view who);

void setActive(GameObject* object, bool active);

}  // namespace lookup
}  // namespace rc
