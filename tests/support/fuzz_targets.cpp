/*
 * Feeds arbitrary text to the scene loader, the script runner and the preferences store. Text that
 * the parser or loader refuses is an acceptable outcome, and the function just returns. What
 * counts as a failure is a crash, or a preferences file that does not survive being saved and
 * reopened. Class registration is shared by the scene and script targets and happens once per
 * process, while worlds are built anew for each input.
 */
#include "support/fuzz_targets.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/script.h"
#include "app/script_runner.h"
#include "game_registry.h"
#include "platform/core/content.h"
#include "platform/core/registry.h"
#include "platform/prefs/preferences.h"
#include "support/test_classes.h"

namespace rc::test {

namespace {
void registerAll() {
    // The initializer of a function-local static runs only once, however many inputs are fed, so
    // no class is registered twice.
    static const bool registered = [] {
        registerPlatformClasses(ClassRegistry::global());
        registerGameClasses(ClassRegistry::global());
        registerTestClasses(ClassRegistry::global());
        return true;
    }();
    (void)registered;
}
}  // namespace

void fuzzContent(const std::string& text) {
    registerAll();
    // The folder need not exist, since the scene and template are put in as text below.
    Content content("/nonexistent-content");
    content.putFile("scenes/S.json", text);
    // Gives the fuzzed scene a small valid template, with one child, that it can refer to by name.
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
    registerAll();
    hookLog().clear();  // the test classes' record would grow with every input
    // This static outlives a world, so it is cleared before the next world is built.
    KeepFirst::instance = nullptr;
    std::vector<ScriptAction> actions;
    if (parseScript(text, actions)) return;
    Content content(RC_SOURCE_DIR "/tests/content/core");
    World world;
    world.log().setEcho(false);
    Project project;
    if (content.loadProject(project)) return;
    world.setProject(project);
    world.setContent(&content);
    if (!world.loadSceneNow("Main")) return;
    std::ostringstream dump;
    ScriptRunner runner(world, actions, dump, "fuzz.jsonl");
    // Far-off steps are not waited for: every action still runs, a few steps apart.
    constexpr long kMaxSteps = 200;
    for (long step = 0; step < kMaxSteps && !runner.finished() && !runner.quitRequested(); ++step) {
        // On the last pass, step 199, the limit becomes the largest long, so an action set for
        // step 1,000,000 is due as well.
        if (runner.applyUpTo(step == kMaxSteps - 1 ? std::numeric_limits<long>::max() : step)) return;
        world.frame(world.time().fixedDeltaTime);
        if (world.loadError()) return;
    }
}

void fuzzPrefs(const std::string& text) {
    static const std::string dir = [] {
        std::string d = "/tmp/rc_fuzz_prefs_" + std::to_string(::getpid());
        std::filesystem::create_directories(d);
        return d;
    }();
    const std::string path = dir + "/prefs.json";
    // Clears whatever the previous input left in the folder, so a result depends on the current
    // text alone.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(path, std::ios::binary) << text;
    {
        // Warnings are ignored here because the input may be any text. The inner block destroys
        // this object before the file is opened again.
        auto prefs = Preferences::open(path, [](const std::string&) {});
        // Setting bit 2 on top of the value read changes the default 1 to 3, so both a read and a
        // write are exercised.
        prefs.setInt("skin", prefs.getInt("skin", 1) | 2);
        prefs.setFloat("HighScore", prefs.getFloat("HighScore", 0) + 1);
    }
    // What was saved must read back without a warning.
    bool warned = false;
    auto again = Preferences::open(path, [&](const std::string&) { warned = true; });
    // Aborting is how a broken round trip is made visible to a fuzzer, which watches for crashes.
    if (warned || !again.hasKey("skin")) std::abort();
}

}  // namespace rc::test
