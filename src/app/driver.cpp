/*
 * Turns the command line into a running game and, for headless runs, drives it to an exit code.
 * runMain parses the options, lets startSession build the world, content and preferences inside a
 * Session, then hands that Session to runHeadless or runWindowSession. The world holds plain
 * pointers to the content and preferences, so the Session has to outlive all use of the world.
 * Menu choices need a GameManager object, so they are tried after the first scene load and again
 * after headless frames until one exists.
 */
#include "app/driver.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <sstream>

#include "app/install_paths.h"
#include "app/paths.h"
#include "app/platform_glue.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "fighters/ai_duel.h"
#include "game_registry.h"
#include "game_state/scene_names.h"
#include "platform/core/registry.h"
#include "platform/input/input.h"

namespace rc {

namespace {
// The flag has no lock, so sessions must not be started from two threads at once.
void registerEverything() {
    static bool done = false;
    if (done) return;
    done = true;
    registerPlatformClasses(ClassRegistry::global());
    registerGameClasses(ClassRegistry::global());
}

// A folder opens as a stream that reads nothing, which would pass for an empty script.
bool readScriptFile(const std::string& path, std::string& text, std::string& problem) {
    std::error_code ec;
    // With the error code overload a missing path does not throw; it falls through to the open
    // below, which reports the reason.
    if (std::filesystem::is_directory(path, ec)) return problem = "it is a folder", false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return problem = std::strerror(errno), false;
    std::stringstream ss;
    ss << in.rdbuf();
    // An empty file sets the fail bit on ss, not the bad bit on in, so it passes as an empty
    // script.
    if (in.bad()) return problem = "reading failed", false;
    text = ss.str();
    return true;
}

}  // namespace

// The preferences' writer still has the last changes in hand: they reach the disk, and a failure the
// world's log, while that log is still there.
Session::~Session() {
    // This body runs before any member is destroyed, and the world goes first, being declared
    // last. The warning callback given to the preferences refers to that world. The pointer is
    // null when start-up stopped before opening them.
    if (prefs) prefs->flush();
}

// The world is made first so that later steps can log to it and runMain can show a content error
// in it. On failure the session stays partly filled.
std::optional<StartError> startSession(Session& s) {
    registerEverything();
    const Options& o = s.options;
    s.world = std::make_unique<World>(o.seed);
    World& w = *s.world;
    s.content = std::make_unique<Content>(o.content.empty() ? defaultContentDir() : o.content);
    Project project;
    if (auto err = s.content->loadProject(project)) return StartError{3, err->text(), err};
    w.setProject(project);
    w.setContent(s.content.get());

    auto warn = [&w](const std::string& m) { w.log().warning(m); };
    // An explicit path wins even in a headless run. Without one, a headless run keeps its
    // preferences in memory and leaves the player's file alone.
    if (!o.prefs.empty())
        s.prefs = std::make_unique<Preferences>(Preferences::open(o.prefs, warn));
    else if (o.headless)
        s.prefs = std::make_unique<Preferences>(Preferences::inMemory());
    else
        s.prefs = std::make_unique<Preferences>(Preferences::open(defaultPrefsPath(), warn));
    w.setPrefs(s.prefs.get());
    w.service<Input>().setScreenSize({static_cast<float>(o.width), static_cast<float>(o.height)});
    if (auto err = configurePlatformServices(s)) return StartError{2, *err, {}};

    // Computer against computer starts in the fight scene unless told otherwise.
    std::string scene = o.aiVsAi && !o.sceneGiven && project.scenes.size() > 1 ? project.scenes[1] : o.scene;
    if (o.aiVsAi) w.service<AiDuel>().enable(o.aiVsAi->first, o.aiVsAi->second);
    char* end = nullptr;
    long index = std::strtol(scene.c_str(), &end, 10);
    // Only text that is a number to its end counts as an index: "1" picks scenes[1], while "1a"
    // stops at the "a" and is looked up as a name. Empty text also leaves end at the terminator,
    // hence the separate test.
    if (!scene.empty() && *end == 0) {
        if (index < 0 || index >= static_cast<long>(project.scenes.size()))
            return StartError{2, fmt::format("--scene: there is no scene number {}", index), {}};
        scene = project.scenes[static_cast<size_t>(index)];
    } else if (project.sceneIndex(scene) < 0) {
        return StartError{2, fmt::format("--scene: there is no scene named '{}'", scene), {}};
    }
    if (!w.loadSceneNow(scene)) return StartError{3, w.loadError()->text(), w.loadError()};
    applyMenuChoices(s);
    // The fight scene read the game state while it was created: once the command line's choices are
    // in, it starts again with them.
    if (s.menuChoicesApplied && project.sceneIndex(scene) == 1 && !w.loadSceneNow(scene))
        return StartError{3, w.loadError()->text(), w.loadError()};
    return std::nullopt;
}

void applyMenuChoices(Session& s) {
    const Options& o = s.options;
    // Computer against computer sets no field below but still raises the flag, which makes
    // startSession load the fight scene again.
    if (s.menuChoicesApplied || (!o.weapons && !o.arena && !o.healthBars && !o.aiVsAi)) return;
    GameObject* gm = s.world->find(scene_names::kGameManager);
    // Returning with the flag still down lets a later call try again.
    if (!gm || !gm->getByClass("GameManager")) return;
    s.menuChoicesApplied = true;
    // Builds paths such as "GameManager:GameManager.map". A rejected value is only logged: the
    // other choices still apply, and it is not retried.
    auto set = [&](const char* field, const nlohmann::json& v) {
        if (auto err = writePath(*s.world, std::string("GameManager:GameManager.") + field, v))
            s.world->log().warning("Could not apply a command-line choice: " + *err);
    };
    if (o.weapons) set("weaponB", o.weapons->first), set("weaponR", o.weapons->second);
    if (o.arena) set("map", *o.arena);
    if (o.healthBars) set("HealthBar", *o.healthBars);
}

int runHeadless(Session& s) {
    const Options& o = s.options;
    std::vector<ScriptAction> actions;
    if (!o.script.empty()) {
        std::string text, problem;
        if (!readScriptFile(o.script, text, problem)) {
            std::cerr << "ragclash: cannot read the script " << o.script << ": " << problem << "\n";
            return 2;
        }
        // The script is parsed before the dump file is opened, because opening truncates it; a bad
        // script leaves an earlier dump intact.
        if (auto err = parseScript(text, actions)) {
            std::cerr << fmt::format("ragclash: {} line {}: {}\n", o.script, err->line, err->message);
            return 2;
        }
    }
    std::ofstream dumpFile;
    std::ostream* dump = &std::cout;
    if (o.dump != "-") {
        dumpFile.open(o.dump, std::ios::binary | std::ios::trunc);
        if (!dumpFile) {
            std::cerr << "ragclash: cannot write the dump file " << o.dump << "\n";
            return 2;
        }
        dump = &dumpFile;
    }
    ScriptRunner runner(*s.world, actions, *dump, o.script);
    World& w = *s.world;
    bool screenshotPending = !o.screenshot.empty();
    auto screenshotDue = [&] {
        return screenshotPending && static_cast<long>(w.time().stepCount) == o.screenshotAt;
    };
    for (;;) {
        // Comes before the end tests, so with 100 steps a screenshot at step 100 is still taken.
        if (screenshotDue()) {
            std::string err;
            if (!takeScreenshot(s, err)) {
                std::cerr << "ragclash: screenshot failed: " << err << "\n";
                return 2;
            }
            screenshotPending = false;
        }
        long step = static_cast<long>(w.time().stepCount);
        // A step limit overrides the script's end. With a limit of 100, actions for steps 0 to 99
        // are applied and one at 100 is not.
        if (o.steps && step >= *o.steps) break;
        if (!o.steps && !screenshotPending && runner.finished() && !o.script.empty()) break;
        if (!o.steps && !screenshotPending && o.script.empty() && !o.screenshot.empty()) break;
        if (auto err = runner.applyUpTo(step)) {
            std::cerr << "ragclash: " << *err << "\n";
            return 2;
        }
        if (runner.quitRequested()) break;
        // The frame time is the fixed step, not the clock, so game time does not depend on the
        // machine's speed.
        w.frame(w.time().fixedDeltaTime);
        if (w.loadError()) {
            std::cerr << "ragclash: content error: " << w.loadError()->text() << "\n";
            return 3;
        }
        applyMenuChoices(s);
    }
    dump->flush();
    return 0;
}

int runMain(int argc, char** argv) {
    Session s;
    bool helpOnly = false;
    if (auto msg = parseOptions(argc, argv, s.options, helpOnly)) {
        (helpOnly ? std::cout : std::cerr) << *msg << (helpOnly ? "" : "\n");
        return helpOnly ? 0 : 2;
    }
    // A window opens on this thread while the content loads on another: each takes about as long.
    std::future<std::optional<StartError>> loading = std::async(
        s.options.headless ? std::launch::deferred : std::launch::async, [&s] { return startSession(s); });
    // In a window run startSession may be working on s right now, so until get() returns this
    // thread may only read the options. In a headless run it is deferred and runs inside get(), on
    // this thread.
    std::string windowError;
    WindowHandle window = s.options.headless ? nullptr : openWindow(windowOptionsFor(s.options), windowError);
    if (auto err = loading.get()) {
        if (s.options.headless || err->exitCode == 2 || !s.world) {
            std::cerr << "ragclash: " << (err->exitCode == 3 ? "content error: " : "") << err->message
                      << "\n";
            return err->exitCode;
        }
        // Relies on startSession attaching a LoadError to every failure with code 3; a new one
        // without it would dereference an empty optional here.
        s.world->setLoadError(*err->content);  // the window shows it
    }
    if (s.options.headless) return runHeadless(s);
    if (!window) {
        s.world->log().error(windowError);
        return 1;
    }
    return runWindowSession(s, std::move(window));
}

}  // namespace rc
