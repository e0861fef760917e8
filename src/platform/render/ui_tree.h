#pragma once
// The UI in drawing order: canvases by sortingOrder (then scene order), each depth first in child
// order. Hit tests walk the same list backwards, so what is drawn on top is touched first.
#include <vector>

#include "platform/core/math.h"
#include "platform/render/rect.h"

namespace rc {

class Canvas;
class GameObject;
class TextLabel;
class UIImage;
class World;

struct UiNode {
    GameObject* object = nullptr;
    UIImage* image = nullptr;    // enabled image on the object, if any
    TextLabel* label = nullptr;  // enabled label on the object, if any
    Canvas* canvas = nullptr;
    Rect rect;  // screen pixels, y up
    float scale = 1;
};

void collectUi(World& world, Vec2 screenSize, std::vector<UiNode>& out);

}  // namespace rc
