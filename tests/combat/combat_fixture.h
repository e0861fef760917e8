#pragma once
// Small fight worlds built in code: the game-state record, bodies on the fighters' layers, sprites.
#include <string>
#include <vector>

#include "game_state/GameManager.h"
#include "monetization/AdsManager.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "support/game_fixture.h"

namespace rc::test {

class CombatTest : public GameWorldTest {
  protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        GameManager::instance = nullptr;
        AdsManager::adcontrol = nullptr;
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

    // One physics step with no other change: the velocity a single force left on a body of mass 1.
    Vec2 velocityAfterStep(GameObject& o) {
        steps(1);
        return o.get<Rigidbody2D>()->velocity;
    }

    float dt() const { return world->time().fixedDeltaTime; }
};

}  // namespace rc::test
