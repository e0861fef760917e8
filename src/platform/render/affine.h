#pragma once
// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty). Used to take sprite-local points to pixels.
#include "platform/core/math.h"

namespace rc {

class Transform;

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float det() const { return a * d - b * c; }
    // Largest stretch of a unit vector; sizes tessellation of curves.
    float maxScale() const;
    // this after `inner`: (this * inner)(p) = this(inner(p)).
    Affine operator*(const Affine& inner) const;
    bool invert(Affine& out) const;

    static Affine translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotation(float degrees);
    // Local to world of a transform, parents, rotation and non-uniform scale included.
    static Affine of(const Transform& t);
};

}  // namespace rc
