#pragma once
// Start-up shared by the window and the headless driver, and the headless run itself.
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "platform/core/content.h"
#include "platform/core/world.h"
#include "platform/prefs/preferences.h"

namespace rc {

// Everything a running game owns besides the world's own objects.
struct Session {
    Options options;
    std::unique_ptr<Content> content;
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<World> world;
    bool menuChoicesApplied = false;

    ~Session();
};

struct StartError {
    int exitCode;  // 2 bad arguments, 3 content error
    std::string message;
    std::optional<LoadError> content;
};

// Registers every class, reads the project, opens the preferences and loads the first scene.
std::optional<StartError> startSession(Session& s);
// The menu choices given on the command line go into the game state as soon as it exists.
void applyMenuChoices(Session& s);
// Runs the headless driver; returns the exit code.
int runHeadless(Session& s);
int runMain(int argc, char** argv);

}  // namespace rc
