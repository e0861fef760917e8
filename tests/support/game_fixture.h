#pragma once
// Small worlds for the game's own behaviours: every class registered, objects made inactive so editor
// values go in before the creation hooks, and contact reports shaped as the physics delivers them.
#include <string>
#include <vector>

#include "game_registry.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"
#include "support/fixture.h"

namespace rc::test {

inline void registerGameClassesOnce() {
    static bool registered = false;
    if (registered) return;
    registerPlatformClasses(ClassRegistry::global());
    registerGameClasses(ClassRegistry::global());
    registered = true;
}

class GameWorldTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        registerGameClassesOnce();
    }

    // An inactive object: add components and set their fields, then activate it, as a scene load would.
    GameObject* inactive(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = world->createObject(name, parent);
        o->setActive(false);
        return o;
    }

    // A collision begin report from the receiver's side.
    static Collision2D contact(GameObject& other, std::vector<Vec2> points, Vec2 relativeVelocity = {}) {
        Collision2D c;
        c.gameObject = &other;
        c.rigidbody = other.get<Rigidbody2D>();
        c.collider = other.get<Collider2D>();
        for (Vec2 p : points) c.contacts.push_back({p, {0, 1}, 0});
        c.relativeVelocity = relativeVelocity;
        return c;
    }
};

}  // namespace rc::test
