#pragma once
#include <cstdint>

namespace rc {

// Game clock. Physics steps are fixed; frames are whatever the window gives (headless: one step each).
struct Time {
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float deltaTime = 0.02f;  // scaled duration of the current frame
    double time = 0;          // scaled game time since the world began
    double unscaledTime = 0;
    uint64_t stepCount = 0;  // physics steps taken
    uint64_t frameCount = 0;
};

}  // namespace rc
