/*
 * Turns scene and sorting-layer names into list positions by linear search.
 */
#include "platform/core/project.h"

namespace rc {

int Project::sceneIndex(const std::string& name) const {
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == name) return static_cast<int>(i);
    return -1;
}

int Project::sortingLayerIndex(const std::string& name) const {
    for (size_t i = 0; i < sortingLayers.size(); ++i)
        if (sortingLayers[i] == name) return static_cast<int>(i);
    // If "Default" itself is missing the answer is 0, which also ends the recursion.
    return name == "Default" ? 0 : sortingLayerIndex("Default");
}

}  // namespace rc
