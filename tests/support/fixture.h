#pragma once
// A world with the test classes registered and a content folder under tests/content.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/content.h"
#include "support/test_classes.h"

namespace rc::test {

inline std::string sourcePath(const std::string& rel) { return std::string(RC_SOURCE_DIR) + "/" + rel; }

class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            registerTestClasses(ClassRegistry::global());
            registered = true;
        }
        hookLog().clear();
        KeepFirst::instance = nullptr;
        world = std::make_unique<World>(7);
        world->log().setEcho(false);
    }
    void TearDown() override {
        world.reset();
        KeepFirst::instance = nullptr;
    }
    // Points the world at a content folder and reads its project.
    void useContent(const std::string& dir) {
        content = std::make_unique<Content>(dir);
        Project p;
        auto err = content->loadProject(p);
        ASSERT_FALSE(err) << err->text();
        world->setProject(p);
        world->setContent(content.get());
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world->frame(world->time().fixedDeltaTime);
    }
    std::unique_ptr<Content> content;
    std::unique_ptr<World> world;
};

}  // namespace rc::test
