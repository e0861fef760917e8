#pragma once
// Root of a UI tree, drawn over the world in screen pixels. With a reference resolution the UI scales
// with the screen (between width and height by matchWidthOrHeight); without, one unit is one pixel.
// A ScreenSpaceCamera canvas lays out the same way; its worldCamera is the press camera of its events.
#include "platform/core/object.h"
#include "platform/core/reflect.h"
#include "platform/render/camera.h"
#include "platform/render/rect.h"

namespace rc {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
RC_ENUM_NAMES(CanvasRenderMode, "ScreenSpaceOverlay", "ScreenSpaceCamera")

class Canvas : public Component {
    RC_CLASS(Canvas)
  public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    int sortingOrder = 0;  // higher draws later, over lower
    Vec2 referenceResolution{0, 0};
    float matchWidthOrHeight = 0;
    bool fitInside = false;  // scale so the whole reference resolution fits the screen, whatever its shape
    RC_FIELDS(renderMode, worldCamera, sortingOrder, referenceResolution, matchWidthOrHeight, fitInside)

    float scaleFactor(Vec2 screenSize) const;
    float scaleFactor() const;  // at the current screen size
    Camera* eventCamera() const;
};

}  // namespace rc
