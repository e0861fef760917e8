#pragma once
// Base of everything drawn in the world: sprites, lines, particles, world-space text. Drawn by sorting
// layer (the project's list), then sorting order, then scene order.
#include <string>

#include "platform/core/component.h"
#include "platform/render/affine.h"

namespace rc {

class Painter;

// The main camera's view of one frame.
struct View {
    Affine worldToPixels;  // world metres to target pixels (y down)
    float pixelsPerUnit = 1;
    int width = 0, height = 0;
};

class Renderer2D : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    virtual void draw(Painter& painter, const View& view) = 0;
};

}  // namespace rc
