#pragma once
// Delivers this frame's touches to the UI as pointer events (see pointer_handler.h).
#include <map>
#include <vector>

#include "platform/core/handle.h"
#include "platform/input/input.h"
#include "platform/render/ui_tree.h"

namespace rc {

class Camera;

class UiEventSystem {
  public:
    void process(World& world, const std::vector<Touch>& touches, Vec2 screenSize, Input& input);
    GameObject* pressed(int finger) const;
    void reset() { presses_.clear(); }

    // The object that would take a press at `screen`, and the canvas of the image hit.
    struct Hit {
        GameObject* target = nullptr;
        GameObject* image = nullptr;
        Canvas* canvas = nullptr;
    };
    Hit raycast(World& world, Vec2 screen, Vec2 screenSize);

  private:
    struct Press {
        Handle<GameObject> target;
        Vec2 pressPosition, last;
        Handle<Camera> camera;
    };
    std::map<int, Press> presses_;
    std::vector<UiNode> nodes_;
};

}  // namespace rc
