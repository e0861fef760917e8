#pragma once
// Text in DejaVu Sans. Under a canvas it sits in its object's UI rect (its own UIImage's, or else its
// parent's) and fontSize is in canvas units. In the world it is anchored at its object's position by
// `alignment`, and fontSize 100 is one world unit tall (times the object's scale); it stays upright.
#include <string>

#include "platform/core/reflect.h"
#include "platform/render/renderer2d.h"
#include "platform/render/text_layout.h"

namespace rc {

class Canvas;
struct Rect;

class TextLabel : public Renderer2D {
    RC_CLASS(TextLabel)
  public:
    std::string text;
    Color color = Color::white();
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    Color outlineColor = Color::clear();  // a ring around the letters, so they read over any backdrop
    RC_FIELDS(text, color, fontSize, alignment, sortingLayerName, sortingOrder, outlineColor)

    static constexpr float kWorldUnitsPerPoint = 0.01f;

    void draw(Painter& painter, const View& view) override;  // world space
    // Inside a UI rect (target pixels, y down) at the canvas scale.
    void drawInRect(Painter& painter, const Rect& rect, float canvasScale, float screenHeight);
    Canvas* canvas() const;  // the canvas it belongs to, if any

  private:
    TextRun run_;
};

}  // namespace rc
