/*
 * Builds, combines and inverts 2D maps whose columns (a, b) and (c, d) are the images of the x and
 * y axes.
 */
#include "platform/render/affine.h"

#include <cmath>

#include "platform/core/transform.h"

namespace rc {

float Affine::maxScale() const {
    // Largest singular value of the 2x2 part.
    float p = a * a + b * b + c * c + d * d;
    // p is the sum of the squared singular values and q their product up to sign. Scale (3, 2)
    // gives p 13, q 6, disc 5 and result 3. The clamps absorb rounding below zero.
    float q = det();
    float disc = std::sqrt(std::max(0.0f, p * p - 4 * q * q));
    return std::sqrt(std::max(0.0f, (p + disc) * 0.5f));
}

Affine Affine::operator*(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

bool Affine::invert(Affine& out) const {
    float dt = det();
    // On failure `out` is untouched. It must not be this same object, whose fields are still read
    // while `out` is written.
    if (!std::isfinite(dt) || std::fabs(dt) < 1e-12f) return false;
    float inv = 1.0f / dt;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

Affine Affine::rotation(float degrees) {
    float r = degrees * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine Affine::of(const Transform& t) {
    // Three points pin the map down, whatever the parent chain does.
    Vec2 o = t.transformPoint(Vec3{0, 0, 0}).xy();
    Vec2 x = t.transformPoint(Vec3{1, 0, 0}).xy() - o;
    Vec2 y = t.transformPoint(Vec3{0, 1, 0}).xy() - o;
    return {x.x, x.y, y.x, y.y, o.x, o.y};
}

}  // namespace rc
