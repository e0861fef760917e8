/*
 * Strokes a polyline with width and colour interpolated by distance, skipping it when its padded
 * bounding box is out of view. Single points are read and written through range-checked accessors.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/render/painter.h"

namespace rc {

bool LineRenderer::setPosition(int index, Vec3 p) {
    if (index < 0 || index >= positionCount()) return false;
    positions[static_cast<size_t>(index)] = p;
    return true;
}

Vec3 LineRenderer::getPosition(int index) const {
    // The default value returned here looks the same as a stored point of that value.
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::draw(Painter& painter, const View& view) {
    if (positions.size() < 2) return;
    pts_.clear();
    for (const Vec3& p : positions) pts_.push_back(p.xy());
    // Colour and width follow the fraction of the length travelled.
    float total = 0;
    for (size_t i = 1; i < pts_.size(); ++i) total += Vec2::distance(pts_[i - 1], pts_[i]);
    widths_.resize(pts_.size());
    colors_.resize(pts_.size());
    float run = 0;
    for (size_t i = 0; i < pts_.size(); ++i) {
        if (i > 0) run += Vec2::distance(pts_[i - 1], pts_[i]);
        // Points at x 0, 1 and 4 get t 0, 0.25 and 1. When all points coincide the index fraction
        // avoids dividing by zero.
        float t = total > 0 ? run / total : static_cast<float>(i) / static_cast<float>(pts_.size() - 1);
        widths_[i] = mathf::lerp(startWidth, endWidth, t);
        colors_[i] = Color::lerp(startColor, endColor, t);
    }
    Affine m = useWorldSpace ? view.worldToPixels : view.worldToPixels * Affine::of(transform());
    float reach = std::max(startWidth, endWidth);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // Uses the wider end and the largest scale, so the box errs on the large side: width 0.2 at
    // scale 100 pads 20 pixels.
    float pad = reach * m.maxScale();
    for (const Vec2& p : pts_) {
        Vec2 q = m.apply(p);
        x0 = std::min(x0, q.x - pad);
        x1 = std::max(x1, q.x + pad);
        y0 = std::min(y0, q.y - pad);
        y1 = std::max(y1, q.y + pad);
    }
    if (!painter.visible(x0, y0, x1, y1)) return;
    painter.stroke(pts_, widths_, colors_, false, m);
}

}  // namespace rc
