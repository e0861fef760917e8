#pragma once
// Project settings from content/project.json: scenes by index, the step, gravity, layers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace rc {

struct Project {
    std::vector<std::string> scenes{"Menu", "duel"};
    float fixedDeltaTime = 0.02f;
    Vec2 gravity{0, -9.81f};
    std::array<std::string, 32> layerNames{};
    // collides[a] bit b: layers a and b collide. All on unless the project says otherwise.
    std::array<uint32_t, 32> collides;
    std::vector<std::string> sortingLayers{"Default"};
    std::string applicationId = "com.ragclash.game";

    Project() { collides.fill(0xFFFFFFFFu); }
    bool layersCollide(int a, int b) const {
        return a >= 0 && a < 32 && b >= 0 && b < 32 && ((collides[a] >> b) & 1u);
    }
    int sceneIndex(const std::string& name) const;
    int sortingLayerIndex(const std::string& name) const;  // unknown names sort as Default
};

}  // namespace rc
