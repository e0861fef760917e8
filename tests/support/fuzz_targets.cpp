#include "support/fuzz_targets.h"

#include "app/script.h"
#include "game_registry.h"
#include "platform/core/content.h"
#include "platform/core/registry.h"

namespace rc::test {

void fuzzContent(const std::string& text) {
    static const bool registered = [] {
        registerPlatformClasses(ClassRegistry::global());
        registerGameClasses(ClassRegistry::global());
        return true;
    }();
    (void)registered;
    Content content("/nonexistent-content");
    content.putFile("scenes/S.json", text);
    content.putFile("templates/T.json", R"({"root": {"name": "T", "children": [{"name": "Child"}]}})");
    World world;
    world.log().setEcho(false);
    Project project;
    project.scenes = {"S"};
    world.setProject(project);
    world.setContent(&content);
    if (world.loadSceneNow("S"))
        for (int i = 0; i < 3; ++i) world.frame(world.time().fixedDeltaTime);
}

void fuzzScript(const std::string& text) {
    std::vector<ScriptAction> actions;
    parseScript(text, actions);
}

}  // namespace rc::test
