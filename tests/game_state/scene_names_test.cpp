// The names and layer numbers behaviours look up must be the ones the shipped content uses: a renamed
// object or a renumbered layer would otherwise leave every look-up quietly empty.
#include <gtest/gtest.h>

#include <string>

#include "combat/scene_refs.h"
#include "game_registry.h"
#include "game_state/GameManager.h"
#include "game_state/scene_names.h"
#include "platform/core/content.h"
#include "platform/core/registry.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {
namespace {

class SceneNamesTest : public ::testing::Test {
  protected:
    // The class registry is global and outlives each test, while gtest builds a new fixture per
    // test, so the static flag registers the classes once per process. Content, project and world
    // are fresh each time.
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            registerPlatformClasses(ClassRegistry::global());
            registerGameClasses(ClassRegistry::global());
            registered = true;
        }
        auto err = content.loadProject(project);
        // A returned error counts as true. Stopping here keeps the world from being given a
        // project that failed to load.
        ASSERT_FALSE(err) << err->text();
        world.log().setEcho(false);
        world.setProject(project);
        world.setContent(&content);
    }

    // The world holds a pointer to this object, so it must outlive the world. Members are
    // destroyed in reverse order, which makes the world go first; keep it declared last.
    Content content{std::string(RC_SOURCE_DIR) + "/content"};
    Project project;
    World world;
};

TEST_F(SceneNamesTest, LayerNumbersAreTheProjectsLayers) {
    const std::pair<int, const char*> cases[] = {
        {layers::kLeftBody, "Left body"},
        {layers::kLeftWeapon, "Left weapon"},
        {layers::kRightBody, "Right body"},
        {layers::kRightWeapon, "Right weapon"},
        {layers::kLeftPower, "Left weapon powered"},
        {layers::kRightPower, "Right weapon powered"},
        {layers::kGhost, "Intangible"},
    };
    // The layer number is used as the index, so a name moved to another slot fails just as a
    // renamed one does.
    for (auto [layer, name] : cases) EXPECT_EQ(project.layerNames[layer], name) << "layer " << layer;
}

TEST_F(SceneNamesTest, TheFightSceneHoldsEverySharedObject) {
    ASSERT_TRUE(world.loadSceneNow("duel"));
    for (const char* name : {scene_names::kGameManager, scene_names::kSoundEffect, scene_names::kMainCamera,
                             scene_names::kLeftFighter, scene_names::kRightFighter, scene_names::kLeftHead,
                             scene_names::kRightHead, scene_names::kRightSteering, scene_names::kEndMessage})
        EXPECT_TRUE(world.find(name)) << name;

    EXPECT_TRUE(refs::gameManager(world));
    EXPECT_TRUE(refs::sourceOn(world, scene_names::kSoundEffect));
    // Finding an object by name is not enough for its users: the head must also carry a body, and
    // sit on its side's body layer.
    Rigidbody2D* left = refs::bodyOn(world, scene_names::kLeftHead);
    Rigidbody2D* right = refs::bodyOn(world, scene_names::kRightHead);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->gameObject().layer(), layers::kLeftBody);
    EXPECT_EQ(right->gameObject().layer(), layers::kRightBody);
}

}  // namespace
}  // namespace rc
