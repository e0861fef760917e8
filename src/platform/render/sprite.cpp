/*
 * Evaluates a paint's colour at a point and finds the box around a sprite's shapes. The box is not
 * kept up to date by itself: computeBounds() has to run after the shapes change.
 */
#include "platform/render/sprite.h"

#include <algorithm>
#include <limits>

namespace rc {

Color Paint::at(Vec2 p) const {
    if (!gradient) return color;
    Vec2 axis = to - from;
    float len2 = axis.sqrLength();
    // Projects p onto the axis: with from (0, 0), to (2, 0) and p (1, 5), t is 2 / 4 = 0.5.
    // Coinciding stops give 0 instead of a division by zero.
    float t = len2 > 1e-12f ? Vec2::dot(p - from, axis) / len2 : 0.0f;
    return Color::lerp(fromColor, toColor, t);
}

void Sprite::computeBounds() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    Vec2 lo{inf, inf}, hi{-inf, -inf};
    auto add = [&](Vec2 p, float pad) {
        lo.x = std::min(lo.x, p.x - pad);
        lo.y = std::min(lo.y, p.y - pad);
        hi.x = std::max(hi.x, p.x + pad);
        hi.y = std::max(hi.y, p.y + pad);
    };
    for (const Shape& s : shapes) {
        float edge = s.outlineWidth * 0.5f;
        switch (s.kind) {
            case Shape::Kind::Polygon:
                for (Vec2 p : s.points) add(p, edge);
                break;
            case Shape::Kind::Circle:
                add(s.center, s.radius + edge);
                break;
            case Shape::Kind::Capsule:
                for (Vec2 p : s.points) add(p, s.radius + edge);
                break;
            case Shape::Kind::Stroke:
                for (Vec2 p : s.points) add(p, s.width);  // mitres reach past half the width
                break;
        }
    }
    // With no points added, lo is still above hi, and a zero box replaces the infinities.
    if (lo.x > hi.x) lo = hi = Vec2{};
    boundsMin = lo;
    boundsMax = hi;
}

}  // namespace rc
