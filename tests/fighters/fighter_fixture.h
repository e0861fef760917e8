#pragma once
// Small fight worlds built in code: a game-state record with the menu's choices, objects with bodies,
// UI pads on a canvas, and stepping. Objects made inside build() wake together when it returns, so a
// test sets editor values before the creation hooks read them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game_registry.h"
#include "game_state/GameManager.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/canvas.h"
#include "platform/render/ui_image.h"

namespace rc::test {

class FighterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            registerPlatformClasses(ClassRegistry::global());
            registerGameClasses(ClassRegistry::global());
            registered = true;
        }
        GameManager::instance = nullptr;
        world = std::make_unique<World>(7);
        world->log().setEcho(false);
        world->service<Input>().setScreenSize({1280, 720});
    }
    void TearDown() override {
        world.reset();
        GameManager::instance = nullptr;
    }

    void build(const std::function<void()>& make) {
        size_t before = world->objects().size();
        world->beginBuild();
        make();
        world->endBuild();
        std::vector<GameObject*> roots;
        for (size_t i = before; i < world->objects().size(); ++i)
            if (!world->objects()[i]->parent()) roots.push_back(world->objects()[i].get());
        for (GameObject* r : roots) world->wake(*r);
    }
    GameObject* make(const std::string& name, GameObject* parent = nullptr) {
        return world->createObject(name, parent);
    }

    // The record on "GameManager", with the menu's choices; its own menu logic is switched off.
    GameManager& record(const std::function<void(GameManager&)>& edit = {}) {
        GameManager* gm = nullptr;
        build([&] {
            gm = make("GameManager")->add<GameManager>();
            if (edit) edit(*gm);
        });
        gm->setEnabled(false);
        return *gm;
    }

    Rigidbody2D* body(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        GameObject* o = make(name, parent);
        o->transform().setPosition({at.x, at.y, 0});
        return o->add<Rigidbody2D>();
    }

    UIImage* image(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
        auto* img = make(name, parent)->add<UIImage>();
        img->anchorMin = img->anchorMax = anchor;
        img->anchoredPosition = pos;
        img->sizeDelta = size;
        return img;
    }
    GameObject* canvas() {
        GameObject* c = make("Canvas");
        c->add<Canvas>();
        return c;
    }

    Input& input() { return world->service<Input>(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world->frame(world->time().fixedDeltaTime);
    }
    bool logged(const std::string& text) {
        for (auto& l : world->log().take())
            if (l.text == text) return true;
        return false;
    }

    std::unique_ptr<World> world;
};

}  // namespace rc::test
