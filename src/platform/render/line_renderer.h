#pragma once
// A thick polyline through `positions`; colour and width run from start to end along its length. In
// local space (useWorldSpace false) the object's transform moves, turns and scales it, widths too.
#include <algorithm>
#include <vector>

#include "platform/core/reflect.h"
#include "platform/render/renderer2d.h"

namespace rc {

class LineRenderer : public Renderer2D {
    RC_CLASS(LineRenderer)
  public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    Color startColor = Color::white();
    Color endColor = Color::white();
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    RC_FIELDS(positions, useWorldSpace, startColor, endColor, startWidth, endWidth, sortingLayerName,
              sortingOrder)

    int positionCount() const { return static_cast<int>(positions.size()); }
    void setPositionCount(int n) { positions.resize(static_cast<size_t>(std::max(0, n))); }
    // Out of range: ignored, false.
    bool setPosition(int index, Vec3 p);
    Vec3 getPosition(int index) const;

    void draw(Painter& painter, const View& view) override;

  private:
    std::vector<Vec2> pts_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

}  // namespace rc
