// Every scene and template the game ships must load, and every template must instantiate.
#include <gtest/gtest.h>

#include <filesystem>

#include "game_registry.h"
#include "platform/core/content.h"
#include "platform/core/registry.h"

namespace rc {
namespace {

TEST(AllContentTest, EverySceneAndTemplateLoads) {
    // The class registry is shared by the whole process, so the flag keeps a repeated run of this
    // test from registering the classes twice.
    static bool registered = false;
    if (!registered) {
        registerPlatformClasses(ClassRegistry::global());
        registerGameClasses(ClassRegistry::global());
        registered = true;
    }
    const std::string dir = std::string(RC_SOURCE_DIR) + "/content";
    Content content(dir);
    Project project;
    auto err = content.loadProject(project);
    ASSERT_FALSE(err) << err->text();
    for (const std::string& scene : project.scenes) {
        // A fresh world for each scene, so that nothing left by one scene can help or hinder the
        // next.
        World world;
        world.log().setEcho(false);
        world.setProject(project);
        world.setContent(&content);
        // The text after << is evaluated only when the check fails, which is when there is a load
        // error to read.
        EXPECT_TRUE(world.loadSceneNow(scene)) << world.loadError()->text();
    }
    namespace fs = std::filesystem;
    for (auto& entry : fs::directory_iterator(dir + "/templates")) {
        if (entry.path().extension() != ".json") continue;
        World world;
        world.log().setEcho(false);
        world.setProject(project);
        world.setContent(&content);
        std::optional<LoadError> terr;
        GameObject* t = content.templateRoot(entry.path().stem().string(), world, terr);
        ASSERT_TRUE(t) << terr->text();
        GameObject* clone = world.instantiate(*t);
        EXPECT_TRUE(clone);
        // One frame lets the clone run, so trouble that shows up after instantiation is met here
        // too.
        world.frame(world.time().fixedDeltaTime);
    }
}

}  // namespace
}  // namespace rc
