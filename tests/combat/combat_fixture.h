#pragma once
// Small fight worlds built in code: the game-state record, bodies on the fighters' layers, sprites,
// and contact reports shaped as the physics delivers them.
#include <string>
#include <vector>

#include "game_registry.h"
#include "game_state/GameManager.h"
#include "monetization/AdsManager.h"
#include "platform/core/registry.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "support/fixture.h"

namespace rc::test {

class CombatTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        static bool registered = false;
        if (!registered) {
            registerPlatformClasses(ClassRegistry::global());
            registerGameClasses(ClassRegistry::global());
            registered = true;
        }
        GameManager::instance = nullptr;
        AdsManager::adcontrol = nullptr;
    }

    // An inactive object: add components and set their fields, then activate it, as a scene load would.
    GameObject* inactive(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = world->createObject(name, parent);
        o->setActive(false);
        return o;
    }

    GameManager* addGameManager() {
        GameObject* o = world->createObject("GameManager");
        return o->add<GameManager>();
    }

    // A dynamic body without gravity, so a force shows as a clean change of velocity.
    GameObject* addBody(const std::string& name, int layer, const std::string& tag = "Untagged", Vec2 at = {},
                        GameObject* parent = nullptr) {
        GameObject* o = world->createObject(name, parent);
        o->setLayer(layer);
        o->tag = tag;
        o->transform().setPosition(Vec3(at));
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        rb->angularDrag = 0;
        o->add<BoxCollider2D>()->size = {0.2f, 0.2f};
        return o;
    }

    SpriteRenderer* addSprite(const std::string& name, Color c = Color::white(), bool shown = true) {
        auto* s = world->createObject(name)->add<SpriteRenderer>();
        s->color = c;
        s->setEnabled(shown);
        return s;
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

    // One physics step with no other change: the velocity a single force left on a body of mass 1.
    Vec2 velocityAfterStep(GameObject& o) {
        steps(1);
        return o.get<Rigidbody2D>()->velocity;
    }

    float dt() const { return world->time().fixedDeltaTime; }
};

}  // namespace rc::test
